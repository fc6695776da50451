// Text from the input or the command line shown in a message, made safe for a terminal.
#pragma once

#include <string>
#include <string_view>

//! text with every byte a terminal would act on instead of showing written as \xHH: control
//! characters (NUL, ESC, CR, ...), DEL, the C1 controls and bytes that are not UTF-8. Chinese
//! and other printable UTF-8 text stays as it is.
std::string PrintableText(std::string_view text);

//! The printable text in double quotes, cut after about maxBytes bytes (at a character
//! boundary) with "..." when it is longer.
std::string QuotedText(std::string_view text, std::size_t maxBytes = 40);
