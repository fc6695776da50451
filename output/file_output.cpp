#include "output/file_output.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString WriteError(const QString& path, const QString& reason)
{
    return QStringLiteral("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool WriteFileReplacing(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = WriteError(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = WriteError(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = WriteError(path, file.errorString());
        return false;
    }
    return true;
}
