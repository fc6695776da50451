// The blocks of the calculation sheet that only one code edition has, and the bars that both
// have: texts ready for the sheet's layout, composed from the engine's evaluation.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_evaluation.h"

#include <QList>
#include <QString>
#include <QStringList>

//! The inputs of the JGJ 94-2008 edition, rows of one or two cells: the code, the piles and
//! the cap, the materials of GB 50010-2010, the column and its forces, a_s.
QList<QStringList> CurrentCodeInputRows(const DesignCase& designCase);

//! Each pile's net reaction with its place, two piles to a row.
QList<QStringList> ReactionRows(const DesignCase& designCase, const DesignEvaluation& evaluation);

//! The formula of a check of the current code and how this cap form applies it (the per-form
//! table's wording).
QString CheckMethod(CapForm form, CheckKind kind);

//! An intermediate value as the sheet prints it: "β0x = 0.8842", "Fl = 3600.0 kN".
QString TermText(const CheckTerm& term);

//! The intermediate values, a few to a line.
QStringList TermLines(const std::vector<CheckTerm>& terms);

//! The bending of the current code: the formula and its rule for the form, the moments, the
//! areas and the minimum of 4.2.3, the cap thickness.
QStringList CurrentCodeBendingLines(
    const DesignCase& designCase, const DesignEvaluation& evaluation);

//! The bars to place for each group (either edition): required and minimum area, the bars,
//! the provided area and, with a thickness, the ratio; why when they are not the bending's.
QStringList BarLines(const std::vector<BarGroup>& groups);

//! The legacy sheet's bars, short enough to stand beside the areas they carry: one cell for
//! Asx's bars and one for Asy's ("选用 21C22@130（HRB400），实配 As = 7982.8 mm²"; a three-pile cap's
//! two waist bands in one, "每腰选用 …").
QStringList LegacyBarCells(const std::vector<BarGroup>& groups);

//! Why a group's bars are not the bending's (by the minimum, by detailing), one line each.
QStringList BarNotes(const std::vector<BarGroup>& groups);

//! A deep flexural member's horizontal and vertical distributed bars: the least ratio, the
//! bars of each face and the ratio provided; nothing for a cap that is not one.
QStringList DistributedBarLines(const DeepBeamDesign& deepBeam);

//! What the current code's sheet rests on.
QString CurrentCodeBasis();
