// The words for a fault in the building's loads of a design case (FindLoadingProblem's), for
// the project file's reader and kelmora-calc: which field, by the project file's key, and
// what is wrong with it.
#pragma once

#include "engine/design_case.h"
#include "engine/jgj94_2008/combinations.h"
#include "engine/wording.h"

#include <optional>
#include <string>

//! The project file's key of a field of the loads: "combinations", "name", "F" … "Hy" (of a
//! combination, or the case's own "Hx", "Hy"), "depth", "gamma", "water", "Ra", "uplift",
//! "horizontal", "column_grade".
const char* LoadingFieldKey(LoadingField field);

//! What is wrong, without the place: "组合名称不能为空", "the combination has no name".
std::string LoadingFaultText(
    const LoadingProblem& problem, const DesignCase& designCase, Wording wording);

//! The first fault of a JGJ 94-2008 case's loads; nothing for a case of another edition,
//! which does not read them (only that each is a value of its kind: the readers see to that),
//! or for loads the engine can check.
std::optional<LoadingProblem> FindCaseLoadingProblem(const DesignCase& designCase);
