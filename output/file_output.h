// Writing an output file so that a failed write never destroys the file already there.
#pragma once

#include "document/file_io.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

//! Writes bytes to path as WriteFileReplacing does (the old file is replaced only by a
//! complete new one). False, with a message for the user that names the file and the
//! system's reason in error, when the file could not be written; an existing file is then
//! left as it was.
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error);

//! A write-only device that hands everything written to it to a sink (a ReplacingFile), so
//! that Qt's writers (QPdfWriter) write a file piece by piece as it is replaced. The sink
//! keeps a failed write's reason.
class SinkDevice final : public QIODevice {
public:
    explicit SinkDevice(ByteSink& sink);

protected:
    qint64 readData(char* data, qint64 length) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    ByteSink& m_sink;
};
