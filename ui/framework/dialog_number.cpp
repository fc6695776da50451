#include "ui/framework/dialog_number.h"

#include "document/input_view.h"
#include "document/number_entry.h"

QString FormatDialogNumber(double value)
{
    return QString::fromStdString(FormatEntryNumber(value));
}

QString ToHalfWidth(const QString& text)
{
    return QString::fromStdString(::ToHalfWidth(text.toStdString()));
}

std::optional<double> ParseDialogNumber(const QString& text)
{
    return ReadEntry(text.toStdString()).number;
}
