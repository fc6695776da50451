// Autosave: while a project has unsaved edits, a copy of it is written beside its file every
// minute, so that a crash or a kill loses at most the last minute's edits; the next start
// offers what was left for recovery.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class CProjectDocument;
class QLockFile;
class QWidget;

//! How often the autosave is written while there are unsaved edits [ms].
inline constexpr int kAutosaveInterval = 60 * 1000;

class CProjectAutosave final : public QObject {
    Q_OBJECT
public:
    CProjectAutosave(CProjectDocument& document, QWidget* window);
    ~CProjectAutosave() override;

    //! Where the project's autosave goes: ".NAME.kelmora.autosave" beside its file, or for a
    //! project never saved, a file of this program's instance in the user's data folder.
    QString AutosavePath() const;
    //! Writes the autosave now if there are edits it does not hold yet; false when writing
    //! failed (the status bar says so; the edits are still in the window).
    bool WriteNow();
    //! Changes how often it is written [ms] (tests).
    void SetInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    //! At start-up: offers each autosave that no running instance holds for recovery. A
    //! recovered project opens with its file's name and unsaved edits, and is autosaved
    //! again before the old autosave goes; a declined one is deleted. True when a project
    //! was recovered.
    bool OfferRecovery();

private:
    void OnEdited();
    void OnStateChanged();
    //! Deletes the autosave written for path (the project's file before a save as) and
    //! forgets it.
    void Discard();

    CProjectDocument& m_document;
    QWidget* m_window;
    QTimer m_timer;
    bool m_bPending = false; //!< edits since the last autosave
    QString m_strWritten; //!< the autosave file this instance wrote, or ""
    std::unique_ptr<QLockFile> m_lock; //!< held on m_strWritten while it exists
};
