#include "support/dialog_fixtures.h"

#include "engine/cap_steel.h"
#include "ui/framework/dialog_layout.h"

#include <QLineEdit>
#include <QPushButton>

QLineEdit* EditOf(QWidget* dialog, int id)
{
    return qobject_cast<QLineEdit*>(FindControl(dialog, id));
}

QPushButton* ButtonOf(QWidget* dialog, int id)
{
    return qobject_cast<QPushButton*>(FindControl(dialog, id));
}

CapResultRecord FourPileRecord()
{
    CapResultRecord record;
    record.inputs.D = 1.75;
    record.inputs.c = 0.5;
    record.inputs.h = 0.8;
    record.inputs.b = 0.6;
    record.inputs.capForm = 4;
    record.inputs.R = 2000;
    record.result.h0Corner = 0.9;
    record.result.h0Column = 0.95;
    record.result.h0Shear = 0.987;
    record.result.h0Selected = 0.987;
    const SteelAreas areas = CapSteel(2000, 4, 0.6, 0.8, 1.75, 0.987);
    record.result.Asx = areas.Asx;
    record.result.Asy = areas.Asy;
    return record;
}
