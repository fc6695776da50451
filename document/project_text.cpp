// The project file's JSON as it is written: the known fields in their order, each unknown
// one in its place among them as it was read, indented two spaces per level.
#include "document/json_tree.h"
#include "document/project.h"
#include "engine/inputs.h"
#include "engine/jgj94_2008/combinations.h"
#include "engine/jgj94_2008/materials.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {

constexpr int kIndent = 2;

//! A string as JSON text. Texts that are not UTF-8 cannot come from a file this program
//! read, nor from its dialogs; should one arrive all the same, it is written with U+FFFD,
//! never refused.
std::string StringJson(std::string_view text)
{
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

//! A number as the shortest decimal that reads back to the same double ("2000.0", "0.1").
std::string NumberJson(double value)
{
    return nlohmann::json(value).dump();
}

//! One object's text, member by member, starting at depth levels of indentation.
class ObjectText {
public:
    ObjectText(int depth, const UnknownFields& unknown)
        : m_depth(depth)
        , m_unknown(unknown)
        , m_written(unknown.size(), false)
    {
        Unknown({}); // those that came before every known field
    }

    //! A known field and the unknown ones that followed it in the file.
    void Field(const char* key, std::string value)
    {
        Member(StringJson(key), value);
        Unknown(key);
    }

    //! The object, with the unknown fields whose known field is not written here at its end.
    std::string Close()
    {
        for (std::size_t i = 0; i < m_unknown.size(); ++i) {
            if (!m_written[i])
                Member(m_unknown[i].key, IndentedJson(m_unknown[i].value, kIndent, m_depth + 1));
        }
        if (m_text.empty())
            return "{}";
        return "{" + m_text + "\n" + std::string(static_cast<std::size_t>(m_depth * kIndent), ' ')
            + "}";
    }

private:
    void Member(std::string_view key, std::string_view value)
    {
        m_text += m_text.empty() ? "\n" : ",\n";
        m_text.append(static_cast<std::size_t>((m_depth + 1) * kIndent), ' ');
        m_text += key;
        m_text += ": ";
        m_text += value;
    }

    void Unknown(std::string_view after)
    {
        for (std::size_t i = 0; i < m_unknown.size(); ++i) {
            if (!m_written[i] && m_unknown[i].after == after) {
                Member(m_unknown[i].key, IndentedJson(m_unknown[i].value, kIndent, m_depth + 1));
                m_written[i] = true;
            }
        }
    }

    int m_depth;
    const UnknownFields& m_unknown;
    std::vector<bool> m_written;
    std::string m_text;
};

//! One load combination, as an element of the case's list at depth 5.
std::string CombinationText(const LoadCombination& combination)
{
    const UnknownFields none;
    ObjectText object(5, none);
    object.Field("name", StringJson(combination.name));
    object.Field("type", StringJson(CombinationTypeKey(combination.type)));
    object.Field("F", NumberJson(combination.F));
    object.Field("Mx", NumberJson(combination.Mx));
    object.Field("My", NumberJson(combination.My));
    object.Field("Hx", NumberJson(combination.Hx));
    object.Field("Hy", NumberJson(combination.Hy));
    return object.Close();
}

//! The building's loads beyond F, Mx, My, each only where it is given or not its default: a
//! case without them is written as before they existed, byte for byte.
void LoadingText(const CapLoading& loading, ObjectText& object)
{
    if (loading.Hx != 0)
        object.Field("Hx", NumberJson(loading.Hx));
    if (loading.Hy != 0)
        object.Field("Hy", NumberJson(loading.Hy));
    const Foundation& foundation = loading.foundation;
    if (foundation.depth)
        object.Field("depth", NumberJson(*foundation.depth));
    if (foundation.unitWeight != kDefaultMeanUnitWeight)
        object.Field("gamma", NumberJson(foundation.unitWeight));
    if (foundation.waterDepth)
        object.Field("water", NumberJson(*foundation.waterDepth));
    const std::pair<const char*, std::optional<double>> capacities[] = { { "Ra", loading.piles.R },
        { "uplift", loading.piles.uplift }, { "horizontal", loading.piles.horizontal } };
    for (const auto& [key, value] : capacities) {
        if (value)
            object.Field(key, NumberJson(*value));
    }
    if (loading.columnGradeIndex >= 0 && loading.columnGradeIndex < kConcreteGradeCount)
        object.Field("column_grade",
            StringJson(kConcreteGrades[static_cast<std::size_t>(loading.columnGradeIndex)].name));
    if (loading.combinations.empty())
        return;
    std::string list;
    for (const LoadCombination& combination : loading.combinations) {
        list += list.empty() ? "[\n" : ",\n";
        list.append(static_cast<std::size_t>(5 * kIndent), ' ');
        list += CombinationText(combination);
    }
    list += "\n" + std::string(static_cast<std::size_t>(4 * kIndent), ' ') + "]";
    object.Field("combinations", std::move(list));
}

//! A choice of the case as the file writes it: the pile kind, grade, edition and bar grade
//! by their names, the cap form by its number.
std::string ChoiceJson(const DesignCase& designCase, InputId input)
{
    switch (input) {
    case InputId::PileKind:
        return StringJson(designCase.pileKind == PileKind::Round ? "round" : "square");
    case InputId::CapForm:
        return std::to_string(designCase.capForm);
    case InputId::Grade:
        return StringJson(designCase.Grade().name);
    case InputId::CodeEdition:
        return StringJson(CodeEditionName(designCase.edition));
    case InputId::SteelGrade:
        return StringJson(kSteelGrades[static_cast<std::size_t>(designCase.steelIndex)].name);
    default:
        return "null";
    }
}

//! The design case of a cap, as a member of the cap at depth 3: every input in the table's
//! order. Both editions' inputs, whichever the cap is designed to: switching the edition in
//! the program keeps what was typed for the other, and so does the file.
std::string CaseText(const ProjectCap& cap)
{
    const DesignCase& designCase = cap.designCase;
    ObjectText object(3, cap.extraCase);
    for (const InputSpec& input : AllInputs()) {
        switch (input.kind) {
        case InputKind::Choice:
            object.Field(input.fileKey, ChoiceJson(designCase, input.id));
            break;
        case InputKind::Number:
            object.Field(input.fileKey, NumberJson(designCase.*input.number));
            break;
        }
    }
    LoadingText(designCase.loading, object);
    return object.Close();
}

} // namespace

std::string DesignCaseJson(const DesignCase& designCase)
{
    ProjectCap cap;
    cap.designCase = designCase;
    return CompactJson(CaseText(cap));
}

namespace {

//! One cap, as an element of the list at depth 2.
std::string CapText(const ProjectCap& cap)
{
    ObjectText object(2, cap.extra);
    object.Field("name", StringJson(cap.name));
    object.Field("count", std::to_string(cap.count));
    object.Field("remark", StringJson(cap.remark));
    object.Field("case", CaseText(cap));
    if (cap.h0)
        object.Field("h0", NumberJson(*cap.h0));
    return object.Close();
}

} // namespace

std::string ProjectText(const Project& project)
{
    std::string caps;
    for (const ProjectCap& cap : project.caps) {
        caps += caps.empty() ? "[\n" : ",\n";
        caps += "    ";
        caps += CapText(cap);
    }
    caps += caps.empty() ? "[]" : "\n  ]";
    ObjectText object(0, project.extra);
    object.Field("format", StringJson(kProjectFormat));
    object.Field("version", std::to_string(kProjectVersion));
    object.Field("caps", std::move(caps));
    return object.Close() + "\n";
}
