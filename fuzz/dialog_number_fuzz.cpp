// The number reader of the dialogs' data exchange over arbitrary text: a number it accepts is
// finite and is exactly what the C library reads from the same text, and what the dialogs
// show for it reads back to the same shown text.
#include "fuzz_check.h"
#include "ui/framework/dialog_number.h"

#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t CLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return cLocale;
}

void CheckText(const QString& text)
{
    const std::optional<double> number = ParseDialogNumber(text);
    if (!number)
        return;
    FUZZ_CHECK(std::isfinite(*number));

    // The C library's reading of the same text, its full-width forms (what a Chinese input
    // method types) made ASCII and then trimmed, must take all of it and agree to the bit (it
    // also takes hexadecimal, which the dialogs need not).
    const std::string trimmed = ToHalfWidth(text).trimmed().toStdString();
    char* end = nullptr;
    const double reference = strtod_l(trimmed.c_str(), &end, CLocale());
    FUZZ_CHECK(end == trimmed.c_str() + trimmed.size());
    FUZZ_CHECK(reference == *number);
    FUZZ_CHECK(std::signbit(reference) == std::signbit(*number));

    // Fifteen significant digits survive a trip through a double unchanged. Only within
    // 5e293 of the largest double does the shown text round beyond it and read as no
    // number; the data exchange keeps the member itself while its edit shows it unchanged.
    const QString shown = FormatDialogNumber(*number);
    const std::optional<double> again = ParseDialogNumber(shown);
    FUZZ_CHECK(again.has_value() || std::fabs(*number) >= 1.797693134862315e308);
    FUZZ_CHECK(!again || FormatDialogNumber(*again) == shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    const auto length = static_cast<qsizetype>(size);
    CheckText(QString::fromUtf8(text, length));
    CheckText(QString::fromLatin1(text, length));
    return 0;
}
