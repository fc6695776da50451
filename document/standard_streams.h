// The standard streams of a program started with some of them closed.
#pragma once

//! Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. A program started with
//! "2>&-" would otherwise give the next file it opens, the results file say, the number 2,
//! and every message meant for standard error would be written into that file. Call it
//! first in main, before anything opens a file. False when /dev/null could not be opened.
bool OpenClosedStandardStreams();

//! True when descriptor fd (0, 1 or 2) was closed when OpenClosedStandardStreams ran and now
//! holds its /dev/null: whatever was written there went nowhere, which a program that was
//! asked for that output must report.
bool WasStandardStreamClosed(int fd);
