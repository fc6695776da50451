#include "output/file_output.h"

#include <QDir>
#include <QFile>
#include <string>
#include <string_view>

namespace {

QString WriteError(const QString& path, const QString& reason)
{
    return QStringLiteral("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error)
{
    std::string reason;
    // The C library takes the file system's bytes of the name.
    if (WriteFileReplacing(QFile::encodeName(path).toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), reason))
        return true;
    error = WriteError(path, QString::fromLocal8Bit(reason.c_str()));
    return false;
}

SinkDevice::SinkDevice(ByteSink& sink)
    : m_sink(sink)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SinkDevice::readData(char*, qint64)
{
    return -1;
}

qint64 SinkDevice::writeData(const char* data, qint64 length)
{
    m_sink.Write(std::string_view(data, static_cast<std::size_t>(length)));
    return length;
}
