#include "ui/framework/dialog_number.h"

#include "document/number_entry.h"

QString FormatDialogNumber(double value)
{
    return QString::fromStdString(FormatEntryNumber(value));
}

QString ToHalfWidth(const QString& text)
{
    // The full-width forms U+FF01 to U+FF5E stand 0xFEE0 above their ASCII characters.
    constexpr char16_t kFullWidthFirst = 0xFF01;
    constexpr char16_t kFullWidthLast = 0xFF5E;
    constexpr char16_t kFullWidthOffset = 0xFEE0;
    QString half = text;
    for (QChar& ch : half) {
        const char16_t code = ch.unicode();
        if (code >= kFullWidthFirst && code <= kFullWidthLast)
            ch = QChar(static_cast<char16_t>(code - kFullWidthOffset));
        else if (code == u'。')
            ch = QLatin1Char('.');
        else if (code == u'\u3000')
            ch = QLatin1Char(' ');
    }
    return half;
}

std::optional<double> ParseDialogNumber(const QString& text)
{
    const QByteArray utf8 = ToHalfWidth(text).toUtf8();
    return ParseEntryNumber(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
