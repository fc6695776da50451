// Controls found by their dialog ids, and a results record the dialog tests share.
#pragma once

#include "document/ui_operations.h"

class QLineEdit;
class QPushButton;
class QWidget;

QLineEdit* EditOf(QWidget* dialog, int id);
QPushButton* ButtonOf(QWidget* dialog, int id);

//! A four-pile cap with a column deeper than wide, so that Asx and Asy differ and an
//! argument mix-up shows; its areas belong to its selected depth (0.987 m).
CapResultRecord FourPileRecord();
