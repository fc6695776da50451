// kelmora-calc batch: the files of a batch opened, checked against each other and closed
// around the rows' calculation.
#pragma once

#include "cli/command_line.h"

//! Runs the batch the options describe and returns the exit status. Two of the input, the
//! output and the results file on one file are refused before anything is written (status
//! 2); the output file is put in place only once it is complete.
int RunBatchCommand(const BatchOptions& options);
