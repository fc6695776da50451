// The texts of the calculation sheet of one calculation, ready to be laid out on paper.
#pragma once

#include "document/ui_operations.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

//! One strength check at the selected effective depth, as the engine evaluated it.
struct SheetCheckRow {
    QString check; //!< "角桩冲切", "整体冲切" or "剪切", with its clause where it has one
    QString capacity; //!< the check's capacity [kN], or "—" without a depth to check at
    QString demand; //!< the force it must carry [kN] (R; Nl, Fl or V of the current code)
    QString utilisation; //!< demand / capacity, or "—" when the capacity is not positive
    //! "满足", "满足（在求解精度内）" (at or above its own required depth, above 1.0 by no more
    //! than the depth search's tolerance) or "不满足"
    QString verdict;
    bool exceeded; //!< the check fails at this depth
    QStringList terms; //!< the intermediate values, "symbol = value unit"
    //! Current code: the formula and how the cap form applies it; the governing pile or section,
    //! or why the check is not required. Empty for the legacy edition.
    QString method {};
    QString detail {};
};

struct SheetContent {
    QString title;
    QString program; //!< program name and version
    QString date; //!< ISO date, yyyy-MM-dd
    QList<QStringList> inputs; //!< rows of one or two cells
    QStringList depths; //!< the required, governing and selected depths
    QString checksHeading; //!< names the selected depth
    QString demandHeading; //!< the checks table's force column: "R", or "作用力"
    QString utilisationHeading; //!< its ratio column: "R / 承载力", or "利用率"
    QList<SheetCheckRow> checks; //!< corner pile, column punching, shear
    QStringList steel; //!< Asx and Asy with their meaning; the current code's bending
    //! The bars: the current code's a line for each group (required and minimum area, the
    //! bars, the provided area and ratio, why); the legacy edition's a cell beside each line
    //! of steel, and why in barNotes.
    QStringList bars;
    QStringList barNotes; //!< legacy: why bars are by detailing, one line each
    QList<QStringList> reactions; //!< current code: each pile's net reaction; else empty
    QStringList notes; //!< the plausibility notes (legacy: as the results dialog shows them)
    QString basis; //!< what the formulas rest on
};

//! The sheet of record on date: its case, and its evaluation at the selected depth as the
//! engine gave it (required depths, governing check, capacities, verdicts, bars), of either
//! code edition. Numbers are written the same in every locale: depths to the millimetre,
//! areas to 0.1 mm2; a value that could not be found is "—".
SheetContent ComposeSheet(const CapResultRecord& record, const QDate& date);

//! The record of a fresh calculation of designCase, for a sheet without the results dialog
//! (the command line): evaluated at the governing depth, as the dialog first shows it, or at
//! h0 [m] when given (NaN capacities and areas for a depth that is not positive).
CapResultRecord CalculateResultRecord(
    const DesignCase& designCase, std::optional<double> h0 = std::nullopt);
