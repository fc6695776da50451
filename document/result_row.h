// The text of the results file: its header and one fixed-width row per saved calculation.
#pragma once

#include "engine/design_result.h"
#include "engine/design_case.h"

#include <string>

//! The twelve header lines (UTF-8, each ended by "\n"), written once when a file is created.
std::string ResultFileHeader();

//! One row (UTF-8, ended by "\n") for the inputs of designCase and the six results, in the
//! fixed-width layout of the results file; widths count GBK bytes. Independent of the
//! process locale.
std::string FormatResultRow(const DesignCase& designCase, const DesignResult& result);
