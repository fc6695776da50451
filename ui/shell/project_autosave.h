// Autosave: a few seconds after an edit, a copy of the project with every unsaved edit is
// written beside its file, so that a crash or a kill loses at most those seconds; the next
// start offers what was left for recovery. Each window writes its own copy, which nothing but
// this window's save or the engineer's choice removes: two windows on one project keep their
// unsaved work apart.
#pragma once

#include "document/file_io.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class CProjectDocument;
class QLockFile;
class QWidget;

//! How long after an edit the autosave is written [ms]: the edits made meanwhile go into the
//! same write, so that a burst of typing costs one write and a crash loses these seconds at
//! most.
inline constexpr int kAutosaveDelay = 3000;

class CProjectAutosave final : public QObject {
    Q_OBJECT
public:
    CProjectAutosave(CProjectDocument& document, QWidget* window);
    //! Unsaved edits that the engineer neither saved nor discarded (the program ended without
    //! asking: a logout, a signal) are written and stay for the next start.
    ~CProjectAutosave() override;

    //! Where this window's autosave of its project goes: ".NAME.kelmora.autosave" beside its
    //! file, or ".NAME.kelmora.2.autosave" and on where another window holds that name or a
    //! crash left an autosave there; for a project never saved, "untitled.kelmora.autosave"
    //! (and on) in the user's data folder, and there too "DIGEST.kelmora.autosave" (DIGEST
    //! the SHA-1 of the project's absolute path) for a project whose folder takes no lock file
    //! beside it. The name is held (its lock file) from the first write; "" when no folder
    //! takes a lock.
    QString AutosavePath();
    //! Writes the autosave now if there are edits it does not hold yet; false when writing
    //! failed (the status bar says so; the edits are still in the window).
    bool WriteNow();
    //! Changes the delay after an edit [ms] (tests).
    void SetDelay(int milliseconds) { m_timer.setInterval(milliseconds); }
    //! The engineer chose not to save the edits: their autosave goes, and nothing is kept
    //! of them at the end.
    void Discard();

    //! At start-up: offers each autosave that no running window holds for recovery, with 恢复
    //! (the default), 丢弃 and 以后再说 (also Escape). A recovered project opens with its
    //! file's name and unsaved edits, this window's autosave from then on; a discarded one is
    //! deleted; one put off stays for the next start. True when a project was recovered.
    bool OfferRecovery();

private:
    void OnEdited();
    void OnStateChanged();
    //! Holds a name for the project's autosave (AutosavePath), letting go of the one held.
    bool ChoosePath();
    enum class Hold { Held, AllTaken, NoLock };
    //! Holds the first free name BASE.autosave, BASE.2.autosave … in folder: Held, AllTaken
    //! when other windows or a crash hold them all, NoLock when the folder takes no lock file.
    Hold HoldNameIn(const QString& folder, const QString& base);
    //! Deletes this window's autosave file and its entry, and lets its name go.
    void Remove();

    CProjectDocument& m_document;
    QWidget* m_window;
    QTimer m_timer;
    bool m_bPending = false; //!< edits since the last autosave
    bool m_bDiscarded = false; //!< the engineer discarded the edits there are
    QString m_strPath; //!< the autosave's name this window holds, or ""
    QString m_strFor; //!< the project file m_strPath was chosen for ("" untitled)
    bool m_bWritten = false; //!< m_strPath holds an autosave this window wrote
    std::unique_ptr<QLockFile> m_lock; //!< held on m_strPath
};
