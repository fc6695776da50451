// The calculator's command line: one design case from options, a CSV batch, a project or
// the design of a cap.
#pragma once

#include "cli/design_options.h"
#include "engine/design_case.h"
#include "engine/inputs.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Command {
    Case, //!< calculate the one case the options describe
    Batch, //!< calculate every row of a CSV file
    Project, //!< the schedule, book and drawing of a project, or a project from a batch
    Design, //!< choose the cap of one column: every layout for each pile of a list
    Help, //!< print the usage
    Version, //!< print the version
};

//! How long an append waits for another Kelmora program to let the results file go: long
//! enough for scripts that append from many processes at once, where each holds the file for
//! one row, short enough that a file the desktop program keeps open is reported soon.
inline constexpr std::chrono::milliseconds kDefaultLockWait { 5000 };
//! The longest --wait taken [s]: a day; longer is no wait but a mistake.
inline constexpr double kLongestLockWait = 86400;

struct CaseOptions {
    DesignCase designCase; //!< a new document's defaults, overridden by the options
    std::optional<double> h0; //!< depth chosen for the bars instead of the governing one [m]
    bool json = false; //!< print one JSON object instead of the summary
    std::string appendPath; //!< results file to append the row to, or ""
    std::chrono::milliseconds lockWait = kDefaultLockWait; //!< for the results file
    std::string planPath; //!< drawing of the plan to write, or ""
    std::string sheetPath; //!< PDF calculation sheet to write, or ""
    //! The inputs given by an option, in the command line's order: one the chosen edition
    //! does not read is refused (--F without --code 2008, --R with it).
    std::vector<InputId> inputsGiven;
    //! The first option given of the building's loads (--combo, --Hx, --depth …), which only
    //! JGJ 94-2008 reads, or "".
    std::string loadOption;
    //! The first option given of the case's own basic combination (--F, --Mx, --My, --Hx,
    //! --Hy), or "": refused beside --combo, which gives every combination.
    std::string ownCombinationOption;
};

struct BatchOptions {
    std::string inputPath; //!< CSV to read, or "" (and "-") for standard input
    std::string outputPath; //!< CSV to write, or "" (and "-") for standard output
    std::string appendPath; //!< results file to append the rows to, or ""
    std::chrono::milliseconds lockWait = kDefaultLockWait; //!< for the results and output files
    bool bars = false; //!< add the bars to the output even of a file of legacy columns only
};

struct ProjectOptions {
    std::string projectPath; //!< the project file to read, or ""
    std::string schedulePath; //!< the schedule's CSV to write ("-": standard output), or ""
    std::string bookPath; //!< the calculation book's PDF to write, or ""
    std::string dxfPath; //!< the drawing of every cap's plan to write, or ""
    std::string fromBatchPath; //!< the batch CSV to make a project of ("-": standard input)
    //! The column reactions' CSV to make a project of, one row per cap and combination
    //! ("-": standard input)
    std::string fromLoadsPath;
    std::string outputPath; //!< the project file made from the batch or the loads
};

struct CommandLine {
    Command command = Command::Case;
    CaseOptions caseOptions;
    BatchOptions batchOptions;
    ProjectOptions projectOptions;
    //! The design's own options; its case is caseOptions' (its form not read).
    DesignOptions designOptions;
    bool designProportionsGiven = false; //!< --D-ratio or --c-ratio given to design
};

//! Reads the arguments after the program name. Options take their value as the next
//! argument or after '=' ("--d 0.5", "--d=0.5"); a later option overrides an earlier one.
//! False with a message in error for an unknown option, a missing or bad value.
bool ParseCommandLine(
    const std::vector<std::string_view>& arguments, CommandLine& commandLine, std::string& error);

//! The text --help prints.
std::string UsageText();
