// What users and pasted text put into the dialogs' edits, for the tables of the dialog tests:
// texts that hold no number, numbers the calculation cannot use, and the edits' order.
#pragma once

#include "engine/design_case.h"

#include <QList>
#include <QString>
#include <map>

//! The six number edits of each input dialog in its exchange order, which decides which of
//! them an OK refused partway has already read.
extern const QList<int> kRoundExchangeOrder;
extern const QList<int> kSquareExchangeOrder;
const QList<int>& ExchangeOrder(PileKind kind);

//! One number edit of the input dialogs and the design case field it holds.
struct EditField {
    int id;
    const char* name; //!< for row names
    double DesignCase::*member;
    const char* problemName; //!< as the calculation's refusal names it
    const char* editName; //!< as the message about a text that is no number names it
};
extern const QList<EditField> kEditFields;
const EditField& FieldOf(int editId);

//! New values a user types, one per edit, none equal to a default.
extern const std::map<int, QString> kTypedValues;

//! Longer than an edit holds (32767 characters): the edit keeps the first 32767.
QString LongText(const QString& start, QChar fill);

struct BadText {
    const char* name;
    QString text;
};
//! Texts that hold no number: letters, nothing, nan, inf, beyond a double, a comma, a long
//! text.
const QList<BadText>& NotNumbers();

//! The message for a text of NotNumbers() typed into the field: a decimal comma is told to
//! use a point, anything else that it is no number.
QString NotANumberMessage(const QString& fieldName, const QString& text);

struct NumberText {
    const char* name;
    QString text;
    double value; //!< what it reads as
};
//! Texts that hold a number the calculation cannot use (zero, negative, below a double)
//! and one that it can (a long text of zeros after 0.5).
const QList<NumberText>& Numbers();
