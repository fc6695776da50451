// A CSV of column reactions, as a structural analysis program exports them, turned into a
// project: one row per cap and load combination, the rows of one cap its combinations.
#pragma once

#include "document/project.h"

#include <istream>
#include <string>
#include <string_view>
#include <vector>

//! Reads a CSV whose header names the columns cap, combination, type and F, and any of Mx,
//! My, Hx, Hy (0 where empty), the cap's inputs pile, form, grade, d, D_ratio, c_ratio, b, h
//! (all of them) and any of steel, as, depth, gamma, water, Ra, uplift, horizontal,
//! column_grade, count, in any order, read as the batch reads its CSV. Each cap is of
//! JGJ 94-2008, in the order it first appears; its inputs are those of its first row, which a
//! later row leaves empty or repeats; each of its rows is one of its combinations, in order.
//! Every refused row is named with its line and field ("LOADS.csv:3: field \"F\": ..."), a
//! cap the calculation cannot design with its first line; the project is set only when every
//! row and cap was read.
bool ReadLoadsProject(std::istream& in, std::string_view inputName, Project& project,
    std::vector<std::string>& messages);
