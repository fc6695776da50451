// Checks a dialog's layout for what a user would see as broken: clipped captions,
// controls that overlap, controls outside the dialog.
#pragma once

#include <QStringList>

class QWidget;

//! One line per problem found among the direct children of dialog; empty when the layout
//! is sound. Group boxes may contain other controls; everything else must stand apart. A
//! table's cells must show their texts whole.
QStringList LayoutProblems(const QWidget* dialog);
