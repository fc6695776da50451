// The open project in the desktop program: its caps, its file, the cap being worked on, and
// the undo stack through which every edit of it goes.
#pragma once

#include "document/project.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>

class CProjectDocument final : public QObject {
    Q_OBJECT
public:
    explicit CProjectDocument(QObject* parent = nullptr);

    const Project& GetProject() const { return m_project; }
    int CapCount() const { return static_cast<int>(m_project.caps.size()); }
    const ProjectCap& Cap(int index) const;
    //! The cap the existing commands edit and calculate; -1 when none is selected.
    int CurrentIndex() const { return m_nCurrent; }
    const ProjectCap* CurrentCap() const;
    //! The project file, or "" for a project never saved.
    const QString& FilePath() const { return m_strFilePath; }
    //! The file's name without its folder and extension, or 无标题.
    QString DisplayName() const;
    //! The stamp of the file's version that the project was read from or last saved as, by
    //! which a save notices that another program wrote the file since; nothing when unknown.
    const std::optional<FileStamp>& FileVersion() const { return m_fileVersion; }
    //! True when there are edits that are not in the file.
    bool IsModified() const;
    QUndoStack& UndoStack() { return m_undoStack; }

    //! A whole project that replaces this one (new, opened, recovered): the undo history
    //! starts afresh; modified marks a project that is not the file's content (recovered);
    //! version is the stamp of the file's version it was read from (or, recovered, started
    //! from).
    void Reset(Project project, const QString& filePath, bool modified,
        std::optional<FileStamp> version = std::nullopt);
    //! The project is in filePath now, as it is, the file's new version stamped version.
    void MarkSaved(const QString& filePath, std::optional<FileStamp> version = std::nullopt);
    //! Selects the cap at index (-1: none); not an edit.
    void SetCurrent(int index);

    // The edits, each an undoable command named text for the menu ("添加承台 CT-2").
    void AddCap(int at, const ProjectCap& cap, const QString& text);
    void RemoveCap(int index);
    void MoveCap(int from, int to);
    void ReplaceCap(int index, const ProjectCap& after, const QString& text);

    // What the commands do and undo; they select the cap they touch.
    void InsertNow(int at, const ProjectCap& cap);
    void RemoveNow(int index);
    void MoveNow(int from, int to);
    void ReplaceNow(int index, const ProjectCap& cap);

    //! A name for a new cap that no cap has: base's trailing number counted up ("CT-3" gives
    //! "CT-4", or "CT-5" if there is a CT-4), "CT-1" onwards when base has no number.
    QString FreeCapName(const QString& base) const;
    //! True when a cap other than the one at index is called name.
    bool IsNameTaken(const QString& name, int index) const;

signals:
    //! The list of caps or one of them changed.
    void capsChanged();
    //! Another cap (or none) is current.
    void currentChanged(int index);
    //! The project changed to or from the file's content, or got another file.
    void stateChanged();

private:
    Project m_project;
    QString m_strFilePath;
    std::optional<FileStamp> m_fileVersion;
    int m_nCurrent = -1;
    bool m_bModifiedOutsideUndo = false;
    QUndoStack m_undoStack;
};
