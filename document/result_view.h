// What the results dialogs of both code editions show of a calculation, composed once in the
// interface language from the engine's evaluation: the checks table, the bars table and the
// lines around them. The desktop's dialogs fill their tables and labels from it; the page
// shows the same content.
#pragma once

#include "document/ui_operations.h"
#include "engine/cap_bars.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <string>
#include <vector>

//! One check as the checks table shows it; "—" in the figures of a check the code does not
//! ask for.
struct CheckRowView {
    CheckKind kind = CheckKind::CornerPile;
    std::string name {}; //!< marked when it governs: "整体冲切（控制）"
    std::string clause {};
    std::string demand {}; //!< [kN] to 0.1, or with its own unit ("kN·m") when not kN
    std::string capacity {};
    std::string utilisation {}; //!< to 0.001
    std::string required {}; //!< its required h0 [m] to the millimetre
    std::string verdict {};
    std::string detail {}; //!< the engine's words: what governs, or why it is not required
    std::vector<std::string> terms {}; //!< the intermediate values, "λ = 0.375"
    bool governing = false;
    bool fails = false; //!< required and failing at the evaluated depth
};

//! One group of bars as the bars table shows it.
struct BarRowView {
    std::string run {}; //!< "x向（Asx）", "底边带（Asx）", "水平分布钢筋" …
    std::string required {}; //!< [mm2] to 0.1, or "—"
    std::string minimum {};
    std::string bars {}; //!< "16C25@150", "双排C12@200", or "—"
    std::string provided {};
    std::string ratio {}; //!< "0.202%", or "—" without a thickness
    std::string reason {}; //!< why the bars are what they are; empty where bending decided
    bool problem = false; //!< no bars could be chosen: the reason is a warning
};

//! The legacy dialog's six edits as it shows them (the input dialog's numbers, "nan" for a
//! depth a check has none for).
struct LegacyResultEdits {
    std::string h0Corner {}, h0Column {}, h0Shear {}; //!< each check's required depth [m]
    std::string h0Selected {}; //!< the depth the bars are at [m]
    std::string asx {}, asy {}; //!< [mm2]
};

//! The results dialog's content of either edition.
struct ResultView {
    CodeEdition edition = CodeEdition::Jgj94_1994;
    //! The check whose required depth governs (the legacy dialog marks its depth).
    std::optional<CheckKind> governing {};
    //! The governing check and the depth it requires; empty when none governs.
    std::string governingLine {};
    //! The checks the selected depth falls short of (legacy: a line each; JGJ 94-2008: one
    //! line naming them all), in red.
    std::vector<std::string> warnings {};
    //! The plausibility notes of the legacy edition, or the JGJ 94-2008 evaluation's notes.
    std::vector<std::string> notes {};
    std::vector<CheckRowView> checks {}; //!< JGJ 94-2008: the checks table; legacy: none
    std::optional<LegacyResultEdits> legacyEdits {}; //!< legacy: its edits; else none
    std::string reactions {}; //!< JGJ 94-2008: the net pile reactions
    //! JGJ 94-2008 with the building's loads: Gk, each pile check with its combination and
    //! verdict, the local compression; empty for a case without such loads.
    std::vector<std::string> piles {};
    std::string bending {}; //!< JGJ 94-2008: the moments and the areas they need
    std::vector<BarRowView> bars {};
    //! The bars table's first heading, which names the grade the marks' letter stands for.
    std::string barsHeading {};
};

//! The checks table's column headings.
std::vector<std::string> CheckTableHeadings();
//! The bars table's column headings.
std::vector<std::string> BarTableHeadings();

//! The name of a check in the interface language.
std::string CheckNameText(CheckKind kind);
//! The name of a group of bars ("x向（Asx）", "底边带（Asx）" …).
std::string BarRunText(BarRun run);
//! Why bars are what they are, or what is wrong; empty where the bending area decided.
std::string BarReasonText(const BarChoice& bars);

//! The pile lines of a JGJ 94-2008 case with the building's loads into view, and the
//! combination each of its cap checks comes of (result_view_piles.cpp).
void ComposePileLines(const CapResultRecord& record, ResultView& view);

//! The content of the results dialog of record's edition at its evaluated depth.
ResultView ComposeResultView(const CapResultRecord& record);
