// The mark that a window has a project open: a lock file beside the project
// (".NAME.kelmora.lock") that the window holds while it shows the project, so that a second
// window opening the same project learns of the first before two windows edit one file. Where
// the project's folder takes no lock file (a name too long for the lock's, a folder the user
// cannot write), the lock is kept in the user's data folder under a digest of the project's
// path instead: the user's other windows still learn of it.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

class CProjectOpenLock {
public:
    CProjectOpenLock();
    ~CProjectOpenLock();
    CProjectOpenLock(CProjectOpenLock&&) noexcept;
    CProjectOpenLock& operator=(CProjectOpenLock&&) noexcept;

    //! Takes the mark for the project at path, letting go of any held before; false when a
    //! window that still runs holds it, with holder naming it ("进程 4242", on another
    //! machine "主机 work-7 上的进程 4242"). A mark left by a window that no longer runs is
    //! taken over; where no lock file can be made beside the project, the one in the user's
    //! data folder (PrivateLockPath) is taken; where neither can be, the project counts as
    //! open nowhere else.
    bool Take(const QString& path, QString& holder);
    void Release();
    //! The project whose mark is held, or "".
    const QString& Path() const { return m_strPath; }

    //! The lock file of the project at path.
    static QString LockPath(const QString& path);
    //! The lock file in the user's data folder for the project at path, for a folder that
    //! takes none beside it: "DIGEST.kelmora.lock", DIGEST the SHA-1 of its absolute path.
    static QString PrivateLockPath(const QString& path);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_strPath;
};
