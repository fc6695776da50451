// The calculator's name in messages and its exit statuses.
#pragma once

inline constexpr char kProgramName[] = "kelmora-calc";

//! Everything asked for was done.
inline constexpr int kExitOk = 0;
//! The work ran but something was not done: a row left out or not saved, a file that could
//! not be read or written.
inline constexpr int kExitFailed = 1;
//! The command line itself was wrong: an unknown option or a bad value; nothing was done.
inline constexpr int kExitUsage = 2;
