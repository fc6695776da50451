// Writing an output file so that a failed write never destroys the file already there.
#pragma once

#include <QByteArray>
#include <QString>

//! Writes bytes to path as WriteFileReplacing does (the old file is replaced only by a
//! complete new one). False, with a message for the user that names the file and the
//! system's reason in error, when the file could not be written; an existing file is then
//! left as it was.
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error);
