// The code edition and the inputs only JGJ 94-2008 reads (the column's loads, the bar grade
// and a_s), as a band of controls below the legacy ones of the cap form dialogs.
#pragma once

#include "engine/design_case.h"

#include <QObject>

class CDataExchange;
class DialogUnits;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

//! The edition's controls on a dialog, over the dialog's design case. The edition and the bar
//! grade are taken from their controls when OK is pressed, before any number is read, as
//! the concrete grade is; the numbers are read only while JGJ 94-2008 is chosen, and the
//! legacy R only while it is not (R is no input of the current code).
class CEditionInputs final : public QObject {
    Q_OBJECT

public:
    //! The height the band takes below the legacy controls [dialog units].
    static constexpr int kHeight = 76;

    //! Adds the controls to dialog, the band's top at top [dialog units].
    CEditionInputs(QWidget& dialog, const DialogUnits& units, int top, DesignCase& designCase);

    //! Shows the case's edition and bar grade and enables the controls of that edition.
    void OnInitDialog();
    //! Stores the chosen edition and bar grade into the case.
    void TakeChoices();
    //! F, Mx, My and a_s: all shown; read only while the current code is chosen.
    void Exchange(CDataExchange& exchange);
    //! True while the JGJ 94-2008 button is pressed.
    bool CurrentCodeChosen() const;
    //! The controls in their tab order, to follow the legacy ones.
    QList<QWidget*> TabOrder() const;

private:
    void CreateEditionGroup(const DialogUnits& units, int top);
    void CreateLoadGroup(const DialogUnits& units, int top);
    QLabel* AddLabel(const DialogUnits& units, const QString& text, int x, int y, int width);
    //! Enables the controls of the chosen edition: the current code's band, or the legacy R.
    void EnableChosenEdition();

    QWidget& m_dialog;
    DesignCase& m_case;
    QRadioButton* m_legacy = nullptr;
    QRadioButton* m_current = nullptr;
    QGroupBox* m_loadGroup = nullptr;
    QComboBox* m_steel = nullptr;
    QList<QWidget*> m_loadControls;
};
