// kelmora-calc's options of the building's loads (JGJ 94-2008): the combinations, the case's
// own horizontal forces, the foundation, the pile capacities and the column's grade.
#pragma once

#include "cli/command_line.h"

#include <string>
#include <string_view>

//! The option of the loads named, read into options; false with a message for a bad value.
//! Nothing is done and found is false for a name that is no such option.
bool ParseLoadOption(std::string_view name, std::string_view value, CaseOptions& options,
    std::string& error, bool& found);

//! True for the names of the options ParseLoadOption reads, all of which take a value.
bool IsLoadOption(std::string_view name);

//! What only the whole command line shows of the loads: --combo beside the options of the
//! case's own combination, and the loads' faults (FindLoadingProblem), named by option and,
//! for a combination, by its place among the --combo options and its name.
bool CheckLoadOptions(const CaseOptions& options, std::string& error);
