// The File menu's project commands: new, open, save, save as and the recent projects; the
// window title with the project's name and its unsaved mark; the question before unsaved
// changes would be lost; the project's mark that this window has it open, and the questions
// when another window has it too or another program wrote it since it was read.
#pragma once

#include "ui/shell/command_ids.h"
#include "ui/shell/project_open_lock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

class CProjectDocument;
class QMenu;
class QWidget;

//! The file type of projects in the file dialogs, and the name a new one is offered.
inline constexpr const char* kProjectFileFilter
    = QT_TRANSLATE_NOOP("CProjectFileCommands", "承台计算工程 (*.kelmora)");
inline constexpr const char* kProjectFileName
    = QT_TRANSLATE_NOOP("CProjectFileCommands", "工程.kelmora");
//! How many projects the recent list keeps, as the framework's recent-file list does.
inline constexpr int kRecentProjectCount = 4;

class CProjectFileCommands final : public QObject, public CommandTarget {
    Q_OBJECT
public:
    //! window: where the dialogs open and whose title shows the project.
    CProjectFileCommands(CProjectDocument& document, QWidget* window);

    bool OnCommand(int id) override;

    void OnProjectNew();
    void OnProjectOpen();
    //! Saves to the project's file, or asks for one when it has none; false when not saved.
    bool OnProjectSave();
    bool OnProjectSaveAs();
    void OnRecentProject(int index);

    //! Opens the project at path, after the question about unsaved changes; false when it was
    //! not opened (cancelled, or refused with a message). Caps the calculation refuses are
    //! opened as the file holds them, and named with their reasons in one message. When
    //! another window has it open, asks whether to open it read-only (saved only under another
    //! name) or as a copy (a project of no file yet).
    bool OpenProject(const QString& path);
    //! Before the project goes (new, open, exit): true when it may go, after saving it if the
    //! engineer asked to; false when the engineer cancelled or the save failed.
    bool MaybeSave();
    //! A project recovered from an autosave shows in the window: its file is marked open here,
    //! or, when another window has it open, it is read-only here, which a message says.
    void AdoptRecovered();
    //! True while the project is open read-only: another window had it open.
    bool IsReadOnly() const { return m_bReadOnly; }

    //! The recent projects, newest first, as the settings keep them.
    static QStringList RecentProjects();
    //! Fills menu with the recent projects, or one greyed entry when there are none.
    void FillRecentMenu(QMenu& menu);
    //! "工程名 - 承台计算", with a * after the name while there are unsaved edits and
    //! （只读） while it is read-only.
    QString WindowTitle() const;
    void UpdateTitle();

private:
    bool SaveTo(const QString& path);
    void ReportRefusedCaps();
    //! Before a save over the project's own file: true to go on; false, after the engineer's
    //! choice, when another program wrote the file since it was read (keep its version, or
    //! save under another name instead).
    bool MayReplaceFile(const QString& path, bool& saveAs);
    void ReportSave(const QString& path, const std::string& unconfirmed, bool noBackup);
    void RememberRecent(const QString& path);
    void ShowStatus(const QString& text) const;

    CProjectDocument& m_document;
    QWidget* m_window;
    CProjectOpenLock m_openLock;
    bool m_bReadOnly = false;
    QString m_strCopyOf; //!< the project a copy was opened from, for the name it is offered
};
