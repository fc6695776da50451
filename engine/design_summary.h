// What an engineer reads first of one evaluated design (DesignSummary, which every
// evaluation carries): the check nearest its capacity and whether the cap holds.
#pragma once

#include "engine/design_evaluation.h"

//! The summary of an evaluation, from the verdicts the engine gave each check.
DesignSummary SummariseDesign(const DesignEvaluation& evaluation);
