#include "ui/framework/dialog_number.h"

#include "document/number_entry.h"

QString FormatDialogNumber(double value)
{
    return QString::fromStdString(FormatEntryNumber(value));
}

std::optional<double> ParseDialogNumber(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ParseEntryNumber(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
