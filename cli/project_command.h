// kelmora-calc project: a project's schedule, book and drawing, or a project from a batch.
#pragma once

#include "cli/command_line.h"
#include "document/project.h"
#include "engine/wording.h"

#include <functional>
#include <ostream>
#include <string>

//! Writes a project's calculation book to a PDF file; false with a message naming the file.
//! The desktop's painting: kelmora-calc starts Qt for it only when a book is asked for.
using BookWriter = std::function<bool(const std::string& path, const Project& project,
    const std::string& projectName, std::string& error)>;

//! The streams of the command: standard input for a batch from "-", standard output for the
//! summary and a schedule to "-", messages on err.
struct ProjectStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

//! Runs the project command: reads the project (refusing a bad file with its message) and
//! writes each output asked for, the book through writeBook; without outputs prints one line
//! per cap. With --from-batch, reads the batch and saves the project, only when every row was
//! read. The project file's messages come in the wording asked for. Returns the exit status
//! (kExitOk, or kExitFailed when a file could not be read or written).
int RunProjectCommand(const ProjectOptions& options, const ProjectStreams& streams,
    const BookWriter& writeBook, Wording wording = Wording::Chinese);

//! The summary line of one cap: name, count, h0 governing and chosen [m], Asx and Asy [mm2],
//! the largest utilisation and the verdict as the sheet words it in English (VerdictText:
//! "holds", "holds (within the solver's tolerance)", "fails"); for a cap the calculation
//! refuses, "not calculated" and the reason. A JGJ 94-2008 cap with the building's loads adds
//! the pile check that decides, its utilisation, combination and verdict (", piles Nk_max
//! 0.839 (S1), holds"; "not checked" without a number where an input is missing).
std::string ProjectSummaryLine(const ProjectCap& cap);
