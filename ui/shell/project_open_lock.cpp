#include "ui/shell/project_open_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <initializer_list>

namespace {

//! The window holding lock, as the question names it ("进程 4242", "主机 work-7 上的进程 4242").
QString HolderOf(QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    lock.getLockInfo(&pid, &host, &application);
    return host.isEmpty() || host == QSysInfo::machineHostName()
        ? QCoreApplication::translate("CProjectOpenLock", "进程 %1").arg(pid)
        : QCoreApplication::translate("CProjectOpenLock", "主机 %1 上的进程 %2").arg(host).arg(pid);
}

} // namespace

CProjectOpenLock::CProjectOpenLock() = default;
CProjectOpenLock::~CProjectOpenLock() = default;
CProjectOpenLock::CProjectOpenLock(CProjectOpenLock&&) noexcept = default;
CProjectOpenLock& CProjectOpenLock::operator=(CProjectOpenLock&&) noexcept = default;

QString CProjectOpenLock::LockPath(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".lock"));
}

QString CProjectOpenLock::PrivateLockPath(const QString& path)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    const QByteArray digest = QCryptographicHash::hash(
        QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
                                  .toHex();
    return QDir(folder).filePath(QString::fromLatin1(digest) + QStringLiteral(".kelmora.lock"));
}

bool CProjectOpenLock::Take(const QString& path, QString& holder)
{
    Release();
    // Beside the project, where every window that can reach the folder sees it; where that
    // folder takes no lock file (a name too long for the lock's, a folder this user cannot
    // write) in the user's data folder, where this user's other windows still see it.
    for (const QString& lockPath : { LockPath(path), PrivateLockPath(path) }) {
        auto lock = std::make_unique<QLockFile>(lockPath);
        // Held for as long as the window shows the project, however long that is: only a
        // holder that no longer runs lets it go.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_strPath = path;
            return true;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            holder = HolderOf(*lock);
            return false;
        }
    }
    return true;
}

void CProjectOpenLock::Release()
{
    m_lock.reset(); // unlocks and removes the lock file
    m_strPath.clear();
}
