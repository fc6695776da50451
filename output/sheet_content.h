// The texts of the calculation sheet of one calculation, ready to be laid out on paper.
#pragma once

#include "document/ui_operations.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

//! One strength check at the selected effective depth.
struct SheetCheckRow {
    QString check; //!< "角桩冲切", "整体冲切" or "剪切"
    QString capacity; //!< the check's capacity [kN]
    QString utilisation; //!< R / capacity, or "—" when the capacity is not positive
    QString verdict; //!< "满足" or "不满足"
    bool exceeded; //!< R exceeds the capacity (utilisation above 1.0)
};

struct SheetContent {
    QString title;
    QString program; //!< program name and version
    QString date; //!< ISO date, yyyy-MM-dd
    QList<QStringList> inputs; //!< rows of one or two cells
    QStringList depths; //!< the required, governing and selected depths
    QString checksHeading; //!< names the selected depth
    QList<SheetCheckRow> checks; //!< corner pile, column punching, shear
    QStringList steel; //!< Asx and Asy with their meaning
    QString basis; //!< what the formulas rest on
};

//! The sheet of record on date. Numbers are written the same in every locale: depths to the
//! millimetre, areas to 0.1 mm2; a value that could not be found is "—". The capacities and
//! the areas are computed from the record's design case at the selected depth, so that the
//! sheet never pairs a depth with the areas of another (the results dialog keeps the areas
//! of the previous depth until they are recomputed).
SheetContent ComposeSheet(const CapResultRecord& record, const QDate& date);

//! The record of a fresh calculation of designCase, for a sheet without the results dialog
//! (the command line): the results as the dialog first shows them, or with h0 [m] given,
//! that depth selected and the areas recomputed at it (NaN for a depth that is not positive).
CapResultRecord CalculateResultRecord(
    const DesignCase& designCase, std::optional<double> h0 = std::nullopt);
