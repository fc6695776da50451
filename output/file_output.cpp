#include "output/file_output.h"

#include "output/output_messages.h"

#include <QDir>
#include <QFile>
#include <string>
#include <string_view>

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error)
{
    std::string reason;
    // The C library takes the file system's bytes of the name.
    if (WriteFileReplacing(QFile::encodeName(path).toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), reason))
        return true;
    error = CannotWriteMessage(path, QString::fromLocal8Bit(reason.c_str()));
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
