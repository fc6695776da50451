#include "web/input_dialog_web.h"

#include "engine/jgj94_2008/materials.h"
#include "web/page_call.h"

#include <array>

namespace {

//! Every input the dialog has an edit or a list for, beyond the cap form and the grade.
constexpr std::array kEditedInputs { InputField::PileSize, InputField::SpacingRatio,
    InputField::EdgeRatio, InputField::ColumnWidth, InputField::ColumnHeight, InputField::PileForce,
    InputField::ColumnForce, InputField::MomentX, InputField::MomentY, InputField::BarCover };

//! A JSON array of the texts.
template <typename Items, typename Text> std::string JsonArray(const Items& items, Text text)
{
    std::string json = "[";
    for (const auto& item : items) {
        if (json.size() > 1)
            json += ',';
        json += text(item);
    }
    return json + ']';
}

std::string Forms(const std::function<std::string(CapForm)>& sketch)
{
    return JsonArray(kCapForms, [&](CapForm code) {
        return JsonObject()
            .Number("code", code)
            .Text("caption", CapFormCaption(code))
            .Text("sketch", sketch(code))
            .Done();
    });
}

std::string Editions()
{
    constexpr std::array kEditions { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 };
    return JsonArray(kEditions, [](CodeEdition edition) {
        const std::string reads = JsonArray(EditionInputs(edition),
            [](InputField field) { return JsonStringText(PageFieldName(field)); });
        return JsonObject().Text("code", PageEditionCode(edition)).Json("reads", reads).Done();
    });
}

std::string Texts(const DesignCase& designCase)
{
    JsonObject texts;
    for (const InputField field : kEditedInputs)
        texts.Text(PageFieldName(field), InputText(designCase.*InputMember(field)));
    return texts.Done();
}

int Integer(const PageAnswer& answer, std::string_view key, int otherwise)
{
    const std::optional<JsonValue> member = answer.Value().Find(key);
    const std::optional<double> number
        = member && member->IsInteger() ? member->Number() : std::nullopt;
    return number ? static_cast<int>(*number) : otherwise;
}

} // namespace

std::string PageEditionCode(CodeEdition edition)
{
    return edition == CodeEdition::Jgj94_2008 ? "2008" : "1994";
}

CodeEdition EditionOfPageCode(std::string_view code)
{
    return code == "2008" ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
}

const char* PageFieldName(InputField field)
{
    switch (field) {
    case InputField::PileSize:
        return "d";
    case InputField::SpacingRatio:
        return "spacingRatio";
    case InputField::EdgeRatio:
        return "edgeRatio";
    case InputField::ColumnWidth:
        return "b";
    case InputField::ColumnHeight:
        return "h";
    case InputField::PileForce:
        return "R";
    case InputField::ColumnForce:
        return "F";
    case InputField::MomentX:
        return "Mx";
    case InputField::MomentY:
        return "My";
    case InputField::BarCover:
        return "as";
    case InputField::SteelGrade:
        return "steel";
    case InputField::CapForm:
        return "capForm";
    case InputField::Grade:
        return "grade";
    case InputField::CodeEdition:
        return "edition";
    }
    return "";
}

std::string InputDialogView(
    PileKind kind, const DesignCase& designCase, const std::function<std::string(CapForm)>& sketch)
{
    const auto name = [](const auto& grade) { return JsonStringText(grade.name); };
    return JsonObject()
        .Number("kind", static_cast<int>(kind))
        .Json("forms", Forms(sketch))
        .Number("capForm", designCase.capForm)
        .Json("grades", JsonArray(kConcreteGrades, name))
        .Number("gradeIndex", designCase.gradeIndex)
        .Json("steelGrades", JsonArray(kSteelGrades, name))
        .Number("steelIndex", designCase.steelIndex)
        .Json("editions", Editions())
        .Text("edition", PageEditionCode(designCase.edition))
        .Json("texts", Texts(designCase))
        .Done();
}

InputAnswer ReadInputAnswer(const PageAnswer& answer)
{
    InputAnswer read;
    if (!answer.Value().IsObject())
        return read;
    read.ok = answer.Has("ok") && answer.Value().Find("ok")->Text() == "true";
    read.capForm = Integer(answer, "capForm", 0);
    read.gradeIndex = Integer(answer, "gradeIndex", -1);
    read.steelIndex = Integer(answer, "steelIndex", -1);
    read.edition = EditionOfPageCode(answer.String("edition").value_or(""));
    const std::optional<JsonValue> texts = answer.Value().Find("texts");
    for (const InputField field : kEditedInputs) {
        const std::optional<JsonValue> text
            = texts && texts->IsObject() ? texts->Find(PageFieldName(field)) : std::nullopt;
        if (text && text->IsString())
            read.texts[field] = text->String();
    }
    return read;
}
