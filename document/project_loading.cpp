// The building's loads of a design case as the project file holds them: every field optional,
// so that a file written before there were any reads as it stands, the case's own F, Mx, My
// its one basic combination.
#include "document/project_fields.h"
#include "engine/jgj94_2008/combinations.h"

#include <string>

namespace project_json {

namespace {

//! Longest combination name [bytes of UTF-8]: an analysis program's names are short
//! ("1.2D+1.4L", "SLS-3").
constexpr std::size_t kMaxCombinationNameBytes = 200;

bool ReadType(FieldReader& fields, CombinationType& type, std::string& error)
{
    std::string word;
    std::optional<JsonValue> value;
    if (!fields.Text("type", true, 64, word, error, &value))
        return false;
    const std::optional<CombinationType> found = FindCombinationType(word);
    if (!found)
        return fields.Refuse("type",
            fields.Say("“standard”、“standard-seismic”、“basic”或“basic-seismic”",
                "“standard”, “standard-seismic”, “basic” or “basic-seismic”"),
            *value, error);
    type = *found;
    return true;
}

bool ReadCombination(const JsonValue& object, const std::string& place, Wording wording,
    LoadCombination& combination, std::string& error)
{
    if (!object.IsObject()) {
        error = Sentence(
            place + NotWhatWasExpected(Say(wording, "对象", "an object"), object, wording),
            wording);
        return false;
    }
    FieldReader fields(object, place, wording);
    return fields.Text("name", true, kMaxCombinationNameBytes, combination.name, error)
        && ReadType(fields, combination.type, error)
        && fields.Finite("F", true, combination.F, error)
        && fields.Finite("Mx", false, combination.Mx, error)
        && fields.Finite("My", false, combination.My, error)
        && fields.Finite("Hx", false, combination.Hx, error)
        && fields.Finite("Hy", false, combination.Hy, error);
}

bool ReadCombinations(
    FieldReader& fields, std::vector<LoadCombination>& combinations, std::string& error)
{
    const std::optional<JsonValue> list = fields.Field("combinations", false, error);
    if (!list)
        return true;
    if (!list->IsArray())
        return fields.Refuse("combinations",
            fields.Say("荷载组合的列表", "a list of load combinations"), *list, error);
    const Wording wording = fields.GetWording();
    std::size_t index = 0;
    for (std::optional<JsonValue> item = list->First(); item; item = item->Next(), ++index) {
        if (index == kMaxCombinations) {
            error = Sentence(fields.Place("combinations")
                    + fields.Say("：荷载组合最多 ", ": at most ") + std::to_string(kMaxCombinations)
                    + fields.Say(" 个。", " load combinations."),
                wording);
            return false;
        }
        const std::string number = std::to_string(index + 1);
        const std::string place = wording == Wording::English
            ? "item " + number + " of " + fields.Place("combinations")
            : fields.Place("combinations") + "的第 " + number + " 项";
        if (!ReadCombination(*item, place, wording, combinations.emplace_back(), error))
            return false;
    }
    return true;
}

//! A finite number of at least zero where it is given.
bool ReadNotNegative(
    FieldReader& fields, const char* key, std::optional<double>& out, std::string& error)
{
    const std::optional<JsonValue> value = fields.Field(key, false, error);
    if (!value)
        return true;
    double number = 0;
    const std::string expected = fields.Say("不小于 0 的数", "a number not below 0");
    if (!fields.ReadNumber(key, *value, expected, number, error))
        return false;
    if (!(number >= 0))
        return fields.Refuse(key, expected, *value, error);
    out = number;
    return true;
}

//! A positive number where it is given.
bool ReadPositive(
    FieldReader& fields, const char* key, std::optional<double>& out, std::string& error)
{
    double number = 0;
    if (!fields.Field(key, false, error))
        return true;
    if (!fields.Positive(key, number, error))
        return false;
    out = number;
    return true;
}

} // namespace

bool ReadLoading(FieldReader& fields, DesignCase& designCase, std::string& error)
{
    CapLoading read;
    if (!fields.Finite("Hx", false, read.Hx, error) || !fields.Finite("Hy", false, read.Hy, error)
        || !ReadPositive(fields, "depth", read.foundation.depth, error)
        || !fields.Positive("gamma", read.foundation.unitWeight, error, false)
        || !ReadNotNegative(fields, "water", read.foundation.waterDepth, error)
        || !ReadPositive(fields, "Ra", read.piles.R, error)
        || !ReadPositive(fields, "uplift", read.piles.uplift, error)
        || !ReadPositive(fields, "horizontal", read.piles.horizontal, error)
        || !ReadConcreteGrade(fields, "column_grade", false, read.columnGradeIndex, error)
        || !ReadCombinations(fields, read.combinations, error))
        return false;
    designCase.loading = std::move(read);
    return true;
}

} // namespace project_json
