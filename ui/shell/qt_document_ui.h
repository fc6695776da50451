// The document's user-interface operations on Qt: the three dialogs, the message box, the
// file dialog and the plan redraw.
#pragma once

#include "document/ui_operations.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class CQtDocumentUi final : public DocumentUi {
public:
    //! Dialogs and messages are shown over parentWindow (may be nullptr); redrawPlan asks the
    //! plan view to repaint (may be empty).
    CQtDocumentUi(QWidget* parentWindow, std::function<void()> redrawPlan);

    int ShowInputDialog(PileKind kind, DesignCase& designCase) override;
    int ShowResultDialog(CapResultRecord& record) override;
    void ShowMessage(const std::string& text) override;
    void RedrawPlan() override;
    std::optional<std::string> ChooseResultFile(ResultFileChoice purpose) override;
    bool AskYesNo(const std::string& question) override;
    NoFileAnswer AskForResultFile(const std::string& message) override;
    //! In the main window's status bar, when the parent window is the main window.
    void ShowStatus(const std::string& text) override;

private:
    QPointer<QWidget> m_parentWindow;
    std::function<void()> m_redrawPlan;
};
