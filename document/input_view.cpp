#include "document/input_view.h"

#include "document/number_entry.h"
#include "document/utf8_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array kRoundOrder { InputField::SpacingRatio, InputField::PileForce,
    InputField::EdgeRatio, InputField::ColumnWidth, InputField::ColumnHeight,
    InputField::PileSize };
constexpr std::array kSquareOrder { InputField::ColumnWidth, InputField::ColumnHeight,
    InputField::SpacingRatio, InputField::PileForce, InputField::EdgeRatio, InputField::PileSize };
constexpr std::array kLegacyInputs { InputField::PileForce };
constexpr std::array kColumnLoadInputs { InputField::ColumnForce, InputField::MomentX,
    InputField::MomentY, InputField::SteelGrade, InputField::BarCover };

} // namespace

double DesignCase::*InputMember(InputField field)
{
    switch (field) {
    case InputField::PileSize:
        return &DesignCase::d;
    case InputField::SpacingRatio:
        return &DesignCase::spacingRatio;
    case InputField::EdgeRatio:
        return &DesignCase::edgeRatio;
    case InputField::ColumnWidth:
        return &DesignCase::b;
    case InputField::ColumnHeight:
        return &DesignCase::h;
    case InputField::PileForce:
        return &DesignCase::R;
    case InputField::ColumnForce:
        return &DesignCase::F;
    case InputField::MomentX:
        return &DesignCase::Mx;
    case InputField::MomentY:
        return &DesignCase::My;
    case InputField::BarCover:
        return &DesignCase::as;
    case InputField::CapForm:
    case InputField::Grade:
    case InputField::CodeEdition:
    case InputField::SteelGrade:
        break;
    }
    return nullptr;
}

namespace {

//! The full-width form's ASCII character, or 0 for any other code point.
char32_t HalfWidthOf(char32_t code)
{
    // The full-width forms U+FF01 to U+FF5E stand 0xFEE0 above their ASCII characters.
    constexpr char32_t kFullWidthFirst = 0xFF01;
    constexpr char32_t kFullWidthLast = 0xFF5E;
    constexpr char32_t kFullWidthOffset = 0xFEE0;
    if (code >= kFullWidthFirst && code <= kFullWidthLast)
        return code - kFullWidthOffset;
    if (code == U'。')
        return U'.';
    return code == U'\u3000' ? U' ' : 0;
}

//! The text as the field reads it: a value's own shown text keeps the exact value.
std::optional<double> ReadField(
    const std::string& text, double value, InputField field, std::string& message)
{
    if (std::isfinite(value) && text == InputText(value))
        return value;
    const EntryReading reading = ReadEntry(text);
    if (!reading.number)
        message = NotANumberMessage(field, reading);
    return reading.number;
}

} // namespace

std::vector<InputField> ExchangeOrder(PileKind kind, CodeEdition edition)
{
    std::vector<InputField> order;
    const bool legacy = edition != CodeEdition::Jgj94_2008;
    for (const InputField field : kind == PileKind::Round ? kRoundOrder : kSquareOrder) {
        if (field != InputField::PileForce || legacy)
            order.push_back(field);
    }
    if (!legacy) {
        for (const InputField field : kColumnLoadInputs) {
            if (field != InputField::SteelGrade)
                order.push_back(field);
        }
    }
    return order;
}

std::span<const InputField> EditionInputs(CodeEdition edition)
{
    if (edition == CodeEdition::Jgj94_2008)
        return kColumnLoadInputs;
    return kLegacyInputs;
}

std::string InputFieldName(InputField field)
{
    switch (field) {
    case InputField::PileSize:
        return UiText("CCapInputDlg", "桩尺寸d");
    case InputField::SpacingRatio:
        return UiText("CCapInputDlg", "桩距D/桩尺寸d");
    case InputField::EdgeRatio:
        return UiText("CCapInputDlg", "桩心至承台边c/桩尺寸d");
    case InputField::ColumnWidth:
        return UiText("CCapInputDlg", "柱宽");
    case InputField::ColumnHeight:
        return UiText("CCapInputDlg", "柱高");
    case InputField::PileForce:
        return UiText("CCapInputDlg", "单桩承载力设计值");
    case InputField::ColumnForce:
        return UiText("CEditionInputs", "柱底竖向力设计值F");
    case InputField::MomentX:
        return UiText("CEditionInputs", "弯矩Mx");
    case InputField::MomentY:
        return UiText("CEditionInputs", "弯矩My");
    case InputField::BarCover:
        return UiText("CEditionInputs", "钢筋合力点至承台底的距离as");
    case InputField::CapForm:
    case InputField::Grade:
    case InputField::CodeEdition:
    case InputField::SteelGrade:
        break;
    }
    return {};
}

std::string ToHalfWidth(std::string_view text)
{
    std::string half;
    half.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(text, code);
        const char32_t ascii = length > 0 ? HalfWidthOf(code) : 0;
        if (ascii != 0)
            half += static_cast<char>(ascii);
        else
            half.append(text.substr(0, length > 0 ? length : 1));
        text.remove_prefix(length > 0 ? length : 1);
    }
    return half;
}

EntryReading ReadEntry(std::string_view text)
{
    const std::string half = ToHalfWidth(text);
    EntryReading reading { ParseEntryNumber(half), false };
    if (!reading.number && half.find(',') != std::string::npos) {
        // 0,6 for 0.6, as a European keyboard or habit types it.
        std::string pointed = half;
        for (char& ch : pointed) {
            if (ch == ',')
                ch = '.';
        }
        reading.decimalComma = ParseEntryNumber(pointed).has_value();
    }
    return reading;
}

std::string NotANumberMessage(InputField field, const EntryReading& reading)
{
    return NotANumberMessage(InputFieldName(field), reading);
}

std::string NotANumberMessage(const std::string& fieldName, const EntryReading& reading)
{
    const std::string text = UiText(
        "CModalDialog", reading.decimalComma ? kDecimalCommaMessage : kNumberNeededMessage);
    return fieldName.empty() ? text
                             : WithArgs(UiText("CModalDialog", "%1：%2"), { fieldName, text });
}

std::string InputText(double value)
{
    return FormatEntryNumber(value);
}

std::optional<InputRefusal> StoreInputs(
    const InputAnswer& answer, PileKind kind, DesignCase& designCase)
{
    // A form is stored as soon as it is pressed, whatever closes the dialog.
    if (std::find(kCapForms.begin(), kCapForms.end(), answer.capForm) != kCapForms.end())
        designCase.capForm = answer.capForm;
    if (!answer.ok)
        return std::nullopt;
    if (answer.gradeIndex >= 0)
        designCase.gradeIndex = answer.gradeIndex;
    designCase.edition = answer.edition;
    if (designCase.edition == CodeEdition::Jgj94_2008 && answer.steelIndex >= 0)
        designCase.steelIndex = answer.steelIndex;
    for (const InputField field : ExchangeOrder(kind, designCase.edition)) {
        const auto typed = answer.texts.find(field);
        if (typed == answer.texts.end())
            continue;
        double& member = designCase.*InputMember(field);
        std::string message;
        const std::optional<double> number = ReadField(typed->second, member, field, message);
        if (!number)
            return InputRefusal { field, message };
        member = *number;
    }
    if (std::optional<InputProblem> problem = FindInputFieldProblem(designCase))
        return InputRefusal { problem->field, std::move(problem->message) };
    return std::nullopt;
}
