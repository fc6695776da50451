// Writing an output file so that a failed write never destroys the file already there.
#pragma once

#include <QByteArray>
#include <QString>

//! Writes bytes to path through a temporary file in the same folder that replaces the old
//! file only when it is complete. False, with the path and the system's reason in error,
//! when the file could not be written; an existing file is then left as it was.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes, QString& error);
