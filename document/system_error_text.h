// The reasons the system gives for a failed file operation, in the interface language.
#pragma once

#include <string>

//! The reason for the errno value error, as the engineer reads it inside a message. Once a
//! program has installed its interface language (the desktop program), the common reasons
//! of opening, writing and closing files read in that language and any other as the C
//! library words it; without one (the command line) all read as the C library words them.
std::string SystemErrorText(int error);
