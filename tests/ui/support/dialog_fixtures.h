// Controls found by their dialog ids, and a results record the dialog tests share.
#pragma once

#include "document/ui_operations.h"

class QLineEdit;
class QPushButton;
class QWidget;

QLineEdit* EditOf(QWidget* dialog, int id);
QPushButton* ButtonOf(QWidget* dialog, int id);

//! Square piles, a four-pile cap, a column deeper than wide (h = 0.8 m), the other inputs at
//! their defaults: the three required depths differ (0.821, 0.933 and 0.643 m) and so do
//! Asx and Asy, so that a mix-up of two shows.
DesignCase FourPileCase();

//! FourPileCase evaluated at its governing depth, column punching's 0.933 m, as the
//! calculation first shows it.
CapResultRecord FourPileRecord();
