// The input dialog's rules for any front end: which numbers it reads for a pile kind and a
// code edition and in which order, how a typed text reads as a number, and what an OK stores
// into the case and refuses, with the message and the field to go back to. The desktop's
// dialogs exchange in this order with these readings; the page's dialog is answered through
// StoreInputs.
#pragma once

#include "document/input_check.h"
#include "document/ui_text.h"
#include "engine/design_case.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

//! The message for a number typed with a decimal comma, after the field's name.
inline constexpr const char* kDecimalCommaMessage
    = UI_TEXT_NOOP("CModalDialog", "请用小数点“.”，不要用逗号“,”。");

//! The numbers the dialog of the pile kind reads for the code edition, in the order it reads
//! them (which decides what an OK refused partway has stored): round D/d, R, c/d, b, h, d;
//! square b, h, D/d, R, c/d, d; R only for the legacy edition, which reads nothing of the
//! column's loads; then, for JGJ 94-2008, F, Mx, My and a_s.
std::vector<InputField> ExchangeOrder(PileKind kind, CodeEdition edition);

//! The inputs an edition reads beyond those every edition reads (the cap form, the grade,
//! d, D/d, c/d, b, h), in the dialog's order: R for the legacy edition; F, Mx, My, the bar
//! grade and a_s for JGJ 94-2008.
std::span<const InputField> EditionInputs(CodeEdition edition);

//! The member of the case a number field edits; nullptr for the choices (the cap form, the
//! grades, the edition).
double DesignCase::*InputMember(InputField field);

//! The field's name in the dialog's messages ("柱宽", "桩尺寸d"), in the interface language;
//! empty for the choices (the cap form, the grades, the edition).
std::string InputFieldName(InputField field);

//! text with the full-width forms a Chinese input method types (０ to ９, ．, －, ＋, ，, Ｅ, the
//! ideographic full stop 。 and space) as their ASCII characters.
std::string ToHalfWidth(std::string_view text);

//! How an edit's UTF-8 text reads: its number (full-width digits and signs as their ASCII
//! forms), or none, and then whether it would be one with '.' for its commas (0,6).
struct EntryReading {
    std::optional<double> number;
    bool decimalComma = false;
};
EntryReading ReadEntry(std::string_view text);

//! The message for an edit of the field whose text is no number, as the dialogs say it:
//! "桩尺寸d：请输入一个数字。", or the decimal comma's.
std::string NotANumberMessage(InputField field, const EntryReading& reading);
//! The same for an edit of that name ("用户选定h0"); without a name, the message alone.
std::string NotANumberMessage(const std::string& fieldName, const EntryReading& reading);

//! What the engineer did in the input dialog: the cap form pressed last, the rows chosen,
//! the edition, and the edits' texts as typed (by field; a field missing keeps its value).
struct InputAnswer {
    bool ok = false; //!< OK pressed; else Cancel, Escape or the close box
    int capForm = 0; //!< 0: none pressed
    int gradeIndex = -1; //!< -1: no row
    CodeEdition edition = CodeEdition::Jgj94_1994;
    int steelIndex = -1;
    std::map<InputField, std::string> texts;
};

//! Why an OK was refused, and the field the dialog goes back to.
struct InputRefusal {
    InputField field;
    std::string message;
};

//! The edit's text for a value as the dialog shows it.
std::string InputText(double value);

//! Stores the answer into designCase as the desktop's dialog does: a form pressed is stored
//! at once, also on Cancel; an OK takes the grade, the edition and (for JGJ 94-2008) the bar
//! grade, then the numbers in ExchangeOrder until the first that is no number — those before
//! it stay stored —, and then refuses what the calculation cannot design for
//! (FindInputFieldProblem). A text that is still the value's own shown text keeps the exact
//! value. Nothing when the OK stands; the refusal otherwise. Cancel stores only the form.
std::optional<InputRefusal> StoreInputs(
    const InputAnswer& answer, PileKind kind, DesignCase& designCase);
