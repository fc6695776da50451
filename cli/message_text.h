// Text from the input or the command line shown in a message, made safe for a terminal.
#pragma once

#include "engine/wording.h"

#include <chrono>
#include <string>
#include <string_view>

//! The text of a message in the wording asked for.
inline std::string Worded(Wording wording, std::string_view chinese, std::string_view english)
{
    return std::string(wording == Wording::English ? english : chinese);
}

//! text with every byte a terminal would act on instead of showing written as \xHH: control
//! characters (NUL, ESC, CR, ...), DEL, the C1 controls and bytes that are not UTF-8. Chinese
//! and other printable UTF-8 text stays as it is.
std::string PrintableText(std::string_view text);

//! The printable text in double quotes, cut after about maxBytes bytes (at a character
//! boundary) with "..." when it is longer.
std::string QuotedText(std::string_view text, std::size_t maxBytes = 40);

//! Why a file another Kelmora program held was not written, after waiting lockWait for it:
//! "busy: another Kelmora program held it for 5 s (--wait sets how long to wait)".
std::string BusyReason(std::chrono::milliseconds lockWait);

//! A message about a file for standard error: "kelmora-calc: NAME: REASON\n", the name made
//! printable.
std::string FileMessage(std::string_view path, std::string_view reason);
