#include "ui/shell/project_open_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

CProjectOpenLock::CProjectOpenLock() = default;
CProjectOpenLock::~CProjectOpenLock() = default;
CProjectOpenLock::CProjectOpenLock(CProjectOpenLock&&) noexcept = default;
CProjectOpenLock& CProjectOpenLock::operator=(CProjectOpenLock&&) noexcept = default;

QString CProjectOpenLock::LockPath(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".lock"));
}

bool CProjectOpenLock::Take(const QString& path, QString& holder)
{
    Release();
    auto lock = std::make_unique<QLockFile>(LockPath(path));
    // Held for as long as the window shows the project, however long that is: only a holder
    // that no longer runs lets it go.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_strPath = path;
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    holder = host.isEmpty() || host == QSysInfo::machineHostName()
        ? QCoreApplication::translate("CProjectOpenLock", "进程 %1").arg(pid)
        : QCoreApplication::translate("CProjectOpenLock", "主机 %1 上的进程 %2").arg(host).arg(pid);
    return false;
}

void CProjectOpenLock::Release()
{
    m_lock.reset(); // unlocks and removes the lock file
    m_strPath.clear();
}
