// The cap list beside the plan: the project's caps in their order, the one selected being
// the current design case; buttons that add, duplicate, rename, delete and move caps, and
// the count and remark of the selected cap.
#pragma once

#include <QDockWidget>
#include <QHash>
#include <functional>

class CProjectDocument;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class CCapListDock final : public QDockWidget {
    Q_OBJECT
public:
    //! Shows document's caps; the buttons run the frame's commands by their ids through
    //! runCommand.
    CCapListDock(CProjectDocument& document, std::function<void(int id)> runCommand,
        QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QSpinBox* CountBox() const { return m_count; }
    QLineEdit* RemarkEdit() const { return m_remark; }

private:
    void Rebuild();
    void ShowCurrent(int index);
    void CommitCount();
    void CommitRemark();
    QPushButton* AddButton(const QString& caption, int id);

    CProjectDocument& m_document;
    std::function<void(int)> m_runCommand;
    QListWidget* m_list = nullptr;
    QSpinBox* m_count = nullptr;
    QLineEdit* m_remark = nullptr;
    QHash<int, QPushButton*> m_capButtons; //!< by command id: those that need a selected cap
    bool m_bUpdating = false; //!< the widgets are being set from the document
};
