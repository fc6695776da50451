#include "support/dialog_fixtures.h"

#include "engine/design_evaluation.h"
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

DesignCase FourPileCase()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    designCase.h = 0.8;
    return designCase;
}

CapResultRecord FourPileRecord()
{
    return { FourPileCase(), EvaluateDesign(FourPileCase()) };
}
