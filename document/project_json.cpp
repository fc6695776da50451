// The project file's JSON: what each field holds, how it is written and how it is checked.
#include "document/input_check.h"
#include "document/project.h"
#include "document/utf8_text.h"
#include "engine/jgj2008_materials.h"
#include "engine/wording.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using Json = ProjectJson;

//! The words of a message in the wording the reader was asked for.
std::string Say(Wording wording, const char* chinese, const char* english)
{
    return wording == Wording::English ? english : chinese;
}

//! The kind of a JSON value as the messages name it.
std::string KindName(const Json& value, Wording wording)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "true/false";
    case Json::value_t::string:
        return Say(wording, "文本", "text");
    case Json::value_t::array:
        return Say(wording, "列表", "a list");
    case Json::value_t::object:
        return Say(wording, "对象", "an object");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return Say(wording, "数", "the number");
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return Say(wording, "其他", "something else");
}

//! The JSON text of a value for a message, cut short when long.
std::string Shown(const Json& value)
{
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // never inside a UTF-8 character
    return text.substr(0, cut) + "…";
}

bool IsWhole(const Json& value)
{
    return value.is_number_integer() || value.is_number_unsigned();
}

//! "：应为对象，而不是列表 [1]。", ": should be an object, not a list [1].": what a value
//! should have been and what it is, after the place named.
std::string NotWhatWasExpected(const std::string& expected, const Json& value, Wording wording)
{
    // "not null", "not true": in English the value alone names a literal's kind.
    const bool literal = value.is_null() || value.is_boolean();
    const std::string kind
        = wording == Wording::English && literal ? "" : KindName(value, wording) + " ";
    return Say(wording, "：应为", ": should be ") + expected + Say(wording, "，而不是", ", not ")
        + kind + Shown(value) + Say(wording, "。", ".");
}

//! An English message begins with a capital, whatever place it names first.
std::string Sentence(std::string message, Wording wording)
{
    if (wording == Wording::English && !message.empty() && message[0] >= 'a' && message[0] <= 'z')
        message[0] = static_cast<char>(message[0] - 'a' + 'A');
    return message;
}

//! Reads the known fields of one JSON object and keeps the others. Every message names the
//! object ("第 3 个承台（CT-3）的“case”", "“case” of cap 3 (CT-3)") and the field.
class FieldReader {
public:
    FieldReader(const Json& object, std::string place, Wording wording)
        : m_object(object)
        , m_place(std::move(place))
        , m_wording(wording)
    {
    }

    Wording GetWording() const { return m_wording; }
    std::string Say(const char* chinese, const char* english) const
    {
        return ::Say(m_wording, chinese, english);
    }

    //! The field's value; nullptr when it is missing, after a message when it is required.
    const Json* Field(const char* key, bool required, std::string& error)
    {
        m_known.emplace_back(key);
        const auto found = m_object.find(key);
        if (found != m_object.end())
            return &*found;
        if (required)
            error = Sentence(Place(key) + Say("：缺少该项。", ": missing."), m_wording);
        return nullptr;
    }

    bool Refuse(const char* key, const std::string& expected, const Json& value, std::string& error)
    {
        error = Sentence(Place(key) + NotWhatWasExpected(expected, value, m_wording), m_wording);
        return false;
    }

    //! A finite number greater than zero; when missing, an error if required, else out
    //! unchanged.
    bool Positive(const char* key, double& out, std::string& error, bool required = true)
    {
        const Json* value = Field(key, required, error);
        if (value == nullptr)
            return !required;
        const double number = value->is_number() ? value->get<double>() : 0;
        if (!(number > 0) || !std::isfinite(number))
            return Refuse(key, Say("正数", "a positive number"), *value, error);
        out = number;
        return true;
    }

    //! A finite number of either sign; when missing, an error if required, else out unchanged.
    bool Finite(const char* key, bool required, double& out, std::string& error)
    {
        const Json* value = Field(key, required, error);
        if (value == nullptr)
            return !required;
        if (!value->is_number() || !std::isfinite(value->get<double>()))
            return Refuse(key, Say("数", "a number"), *value, error);
        out = value->get<double>();
        return true;
    }

    //! A whole number from low to high; fallback when missing and not required.
    bool Integer(const char* key, int low, int high, int& out, std::string& error)
    {
        const Json* value = Field(key, false, error);
        if (value == nullptr)
            return true;
        if (!IsWhole(*value) || value->get<double>() < low || value->get<double>() > high)
            return Refuse(key,
                Say("从 ", "a whole number from ") + std::to_string(low) + Say(" 到 ", " to ")
                    + std::to_string(high) + Say(" 的整数", ""),
                *value, error);
        out = value->get<int>();
        return true;
    }

    //! A string of at most maxBytes; when missing, an error if required, else out unchanged.
    //! value, when given, is set to the field's JSON value.
    bool Text(const char* key, bool required, std::size_t maxBytes, std::string& out,
        std::string& error, const Json** value = nullptr)
    {
        const Json* field = Field(key, required, error);
        if (value != nullptr)
            *value = field;
        if (field == nullptr)
            return !required;
        if (!field->is_string())
            return Refuse(key, Say("文本", "text"), *field, error);
        if (field->get_ref<const std::string&>().size() > maxBytes) {
            error = Sentence(Place(key) + Say("：太长（最多 ", ": too long (at most ")
                    + std::to_string(maxBytes) + Say(" 字节）。", " bytes)."),
                m_wording);
            return false;
        }
        out = field->get<std::string>();
        return true;
    }

    std::string Place(std::string_view key) const
    {
        if (m_wording == Wording::English)
            return "“" + std::string(key) + "” of " + m_place;
        return m_place + "的“" + std::string(key) + "”";
    }

    //! The fields no Field asked for, in the order of the file.
    Json Unknown() const
    {
        Json unknown = Json::object();
        for (const auto& [key, value] : m_object.items()) {
            if (std::find(m_known.begin(), m_known.end(), key) == m_known.end())
                unknown[key] = value;
        }
        return unknown;
    }

private:
    const Json& m_object;
    std::string m_place;
    Wording m_wording;
    std::vector<std::string> m_known;
};

bool ReadPileKind(FieldReader& fields, PileKind& kind, std::string& error)
{
    std::string word;
    const Json* value = nullptr;
    if (!fields.Text("pile", true, 16, word, error, &value))
        return false;
    if (word != "round" && word != "square")
        return fields.Refuse(
            "pile", fields.Say("“round”或“square”", "“round” or “square”"), *value, error);
    kind = word == "round" ? PileKind::Round : PileKind::Square;
    return true;
}

bool ReadCapForm(FieldReader& fields, CapForm& form, std::string& error)
{
    const Json* value = fields.Field("form", true, error);
    if (value == nullptr)
        return false;
    const bool known = IsWhole(*value) && value->get<double>() >= 2 && value->get<double>() <= 16
        && IsCapForm(value->get<int>());
    if (!known)
        return fields.Refuse("form",
            fields.Say("承台形式 2、3、4、5、6、7、8、9、10、11、12、14 或 16",
                "cap form 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 or 16"),
            *value, error);
    form = value->get<int>();
    return true;
}

bool ReadGrade(FieldReader& fields, int& gradeIndex, std::string& error)
{
    std::string name;
    const Json* value = nullptr;
    if (!fields.Text("grade", true, 16, name, error, &value))
        return false;
    const int row = FindConcreteGrade(name.c_str());
    if (row < 0 || name != kConcreteGrades[static_cast<std::size_t>(row)].name)
        return fields.Refuse("grade",
            fields.Say("混凝土等级 C15、C20 … C60", "a concrete grade C15, C20 … C60"), *value,
            error);
    gradeIndex = row;
    return true;
}

//! The sizes of a design case, in the input dialog's order, by their names in the file
//! (those of the batch's columns). Every edition reads them.
constexpr std::pair<const char*, double DesignCase::*> kCaseSizes[] = {
    { "d", &DesignCase::d },
    { "D_ratio", &DesignCase::spacingRatio },
    { "c_ratio", &DesignCase::edgeRatio },
    { "b", &DesignCase::b },
    { "h", &DesignCase::h },
};

//! The edition; a file without one is of the time before the current code was offered,
//! so its caps are of the legacy edition.
bool ReadEdition(FieldReader& fields, CodeEdition& edition, std::string& error)
{
    std::string name;
    const Json* value = nullptr;
    if (!fields.Text("edition", false, 16, name, error, &value))
        return false;
    if (value == nullptr) {
        edition = CodeEdition::Jgj94_1994;
        return true;
    }
    if (FindCodeEdition(name, edition))
        return true;
    return fields.Refuse("edition",
        fields.Say("规范“JGJ 94-94”或“JGJ 94-2008”", "the code “JGJ 94-94” or “JGJ 94-2008”"),
        *value, error);
}

bool ReadSteel(FieldReader& fields, bool required, int& steelIndex, std::string& error)
{
    std::string name;
    const Json* value = nullptr;
    if (!fields.Text("steel", required, 16, name, error, &value))
        return false;
    if (value == nullptr)
        return true;
    const int row = FindSteelGrade(name);
    if (row < 0)
        return fields.Refuse("steel",
            fields.Say("钢筋牌号 HPB300、HRB335、HRB400 或 HRB500",
                "a bar grade HPB300, HRB335, HRB400 or HRB500"),
            *value, error);
    steelIndex = row;
    return true;
}

//! The loads and bar inputs of both editions. The fields the case's edition reads must be
//! there; those of the other edition may be missing (a file written before they existed)
//! and are then the defaults, but when present they must be valid, so that nothing read is
//! half right when the engineer switches the edition.
bool ReadLoads(FieldReader& fields, DesignCase& designCase, std::string& error)
{
    const bool current = designCase.edition == CodeEdition::Jgj94_2008;
    return fields.Positive("R", designCase.R, error, !current)
        && fields.Positive("F", designCase.F, error, current)
        && fields.Finite("Mx", current, designCase.Mx, error)
        && fields.Finite("My", current, designCase.My, error)
        && ReadSteel(fields, current, designCase.steelIndex, error)
        && fields.Positive("a_s", designCase.as, error, current);
}

bool ReadCase(const Json& object, std::string place, Wording wording, DesignCase& designCase,
    Json& extra, std::string& error)
{
    if (!object.is_object()) {
        error = Sentence(
            place + NotWhatWasExpected(Say(wording, "对象", "an object"), object, wording),
            wording);
        return false;
    }
    FieldReader fields(object, place, wording);
    DesignCase read;
    if (!ReadPileKind(fields, read.pileKind, error) || !ReadCapForm(fields, read.capForm, error)
        || !ReadGrade(fields, read.gradeIndex, error))
        return false;
    for (const auto& [key, field] : kCaseSizes) {
        if (!fields.Positive(key, read.*field, error))
            return false;
    }
    if (!ReadEdition(fields, read.edition, error) || !ReadLoads(fields, read, error))
        return false;
    // What no single field shows: a moment the cap form cannot carry.
    if (const std::optional<std::string> problem = FindInputProblem(read)) {
        error = Sentence(place + Say(wording, "：", ": ") + *problem, wording);
        return false;
    }
    designCase = read;
    extra = fields.Unknown();
    return true;
}

std::string CapPlace(std::size_t index, const std::string& name, Wording wording)
{
    const std::string number = std::to_string(index + 1);
    if (wording == Wording::English)
        return "cap " + number + (name.empty() ? "" : " (" + name + ")");
    std::string place = "第 " + number + " 个承台";
    return name.empty() ? place : place + "（" + name + "）";
}

bool ReadCapName(FieldReader& fields, std::string& name, std::string& error)
{
    if (!fields.Text("name", true, kMaxCapNameBytes, name, error))
        return false;
    if (const std::optional<std::string> problem = FindCapNameProblem(name, fields.GetWording())) {
        error = Sentence(
            fields.Place("name") + fields.Say("：", ": ") + *problem + fields.Say("。", "."),
            fields.GetWording());
        return false;
    }
    return true;
}

bool ReadChosenDepth(FieldReader& fields, ProjectCap& cap, std::string& error)
{
    if (fields.Field("h0", false, error) == nullptr)
        return true;
    double h0 = 0;
    if (!fields.Positive("h0", h0, error))
        return false;
    if (const std::optional<std::string> problem = FindSelectedDepthProblem(cap.designCase, h0)) {
        error
            = Sentence(fields.Place("h0") + fields.Say("：", ": ") + *problem, fields.GetWording());
        return false;
    }
    cap.h0 = h0;
    return true;
}

bool ReadCap(
    const Json& object, std::size_t index, Wording wording, ProjectCap& cap, std::string& error)
{
    if (!object.is_object()) {
        error = Sentence(CapPlace(index, "", wording)
                + NotWhatWasExpected(Say(wording, "对象", "an object"), object, wording),
            wording);
        return false;
    }
    FieldReader unnamed(object, CapPlace(index, "", wording), wording);
    if (!ReadCapName(unnamed, cap.name, error))
        return false;
    FieldReader fields(object, CapPlace(index, cap.name, wording), wording);
    fields.Field("name", false, error);
    if (!fields.Integer("count", 1, kMaxCapCount, cap.count, error)
        || !fields.Text("remark", false, kMaxRemarkBytes, cap.remark, error))
        return false;
    const Json* designCase = fields.Field("case", true, error);
    if (designCase == nullptr
        || !ReadCase(
            *designCase, fields.Place("case"), wording, cap.designCase, cap.extraCase, error)
        || !ReadChosenDepth(fields, cap, error))
        return false;
    cap.extra = fields.Unknown();
    return true;
}

//! The start of every message on a file that is no project at all.
std::string NotAProject(Wording wording)
{
    return Say(wording, "不是承台计算的工程文件", "This is not a project file of Pile Cap Design");
}

//! "第 3 行第 7 列", "line 3, column 7" for the byte at position [1-based, as the parser
//! counts] of text; columns count characters, not bytes.
std::string TextPosition(std::string_view text, std::size_t position, Wording wording)
{
    const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    if (wording == Wording::English)
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

//! A project file is UTF-8; one saved in another encoding (GBK by an editor, say) is named
//! so, with the place of its first byte that is not UTF-8, rather than as broken JSON.
bool CheckUtf8(std::string_view text, Wording wording, std::string& error)
{
    const std::size_t bad = FindInvalidUtf8(text);
    if (bad == std::string_view::npos)
        return true;
    error = NotAProject(wording)
        + Say(wording, "（不是 UTF-8 文本：", " (not UTF-8 text: the byte at ")
        + TextPosition(text, bad + 1, wording)
        + Say(wording, "的字节不是 UTF-8；工程文件以 UTF-8 编码保存）。",
            " is not UTF-8; a project file is saved in UTF-8).");
    return false;
}

//! Parses the text as JSON no deeper than kMaxProjectDepth; false with the reason.
bool ParseJson(std::string_view text, Wording wording, Json& json, std::string& error)
{
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth
        = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
              if ((event == Json::parse_event_t::object_start
                      || event == Json::parse_event_t::array_start)
                  && depth >= kMaxProjectDepth)
                  tooDeep = true;
              return !tooDeep;
          };
    try {
        json = Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::parse_error& failure) {
        error = NotAProject(wording)
            + Say(wording, "（不是有效的 JSON 文本：", " (not valid JSON text: an error at ")
            + TextPosition(text, failure.byte, wording) + Say(wording, "有误）。", ").");
        return false;
    } catch (const Json::exception&) {
        // The only other refusal of the parser: a number beyond the range of a double.
        error = NotAProject(wording)
            + Say(wording, "（JSON 文本中有超出范围的数）。",
                " (the JSON text holds a number out of range).");
        return false;
    }
    if (tooDeep) {
        error = NotAProject(wording)
            + Say(wording, "（JSON 嵌套超过 ", " (the JSON nests deeper than ")
            + std::to_string(kMaxProjectDepth) + Say(wording, " 层）。", " levels).");
        return false;
    }
    return true;
}

bool ReadVersion(FieldReader& fields, std::string& error)
{
    const Json* version = fields.Field("version", true, error);
    if (version == nullptr)
        return false;
    if (!IsWhole(*version) || version->get<double>() < 1)
        return fields.Refuse(
            "version", fields.Say("正整数", "a positive whole number"), *version, error);
    if (version->get<double>() > kProjectVersion) {
        error = fields.Say("该工程文件由较新版本的承台计算保存（文件格式版本 ",
                    "This project file was saved by a newer version of Pile Cap Design (file "
                    "format version ")
            + Shown(*version)
            + fields.Say("），本程序只能读到版本 ", "); this program reads up to version ")
            + std::to_string(kProjectVersion)
            + fields.Say("。请用新版本的程序打开。", ". Open it with the newer program.");
        return false;
    }
    return true;
}

bool ReadProject(const Json& json, Wording wording, Project& project, std::string& error)
{
    const auto format = json.is_object() ? json.find("format") : json.end();
    if (!json.is_object() || format == json.end() || *format != kProjectFormat) {
        error = NotAProject(wording) + Say(wording, "（缺少 \"format\": \"", " (\"format\": \"")
            + kProjectFormat + Say(wording, "\"）。", "\" is missing).");
        return false;
    }
    FieldReader fields(json, Say(wording, "工程文件", "the project file"), wording);
    fields.Field("format", true, error);
    if (!ReadVersion(fields, error))
        return false;
    const Json* caps = fields.Field("caps", true, error);
    if (caps == nullptr)
        return false;
    if (!caps->is_array())
        return fields.Refuse("caps", fields.Say("承台的列表", "a list of caps"), *caps, error);
    project.caps.resize(caps->size());
    for (std::size_t i = 0; i < caps->size(); ++i) {
        if (!ReadCap((*caps)[i], i, wording, project.caps[i], error))
            return false;
    }
    project.extra = fields.Unknown();
    return true;
}

Json CaseJson(const ProjectCap& cap)
{
    const DesignCase& designCase = cap.designCase;
    Json object = Json::object();
    object["pile"] = designCase.pileKind == PileKind::Round ? "round" : "square";
    object["form"] = designCase.capForm;
    object["grade"] = designCase.Grade().name;
    for (const auto& [key, field] : kCaseSizes)
        object[key] = designCase.*field;
    // Both editions' loads, whichever the cap is designed to: switching the edition in the
    // program keeps what was typed for the other, and so does the file.
    object["edition"] = CodeEditionName(designCase.edition);
    object["R"] = designCase.R;
    object["F"] = designCase.F;
    object["Mx"] = designCase.Mx;
    object["My"] = designCase.My;
    object["steel"] = kSteelGrades[static_cast<std::size_t>(designCase.steelIndex)].name;
    object["a_s"] = designCase.as;
    for (const auto& [key, value] : cap.extraCase.items())
        object[key] = value;
    return object;
}

Json CapJson(const ProjectCap& cap)
{
    Json object = Json::object();
    object["name"] = cap.name;
    object["count"] = cap.count;
    object["remark"] = cap.remark;
    object["case"] = CaseJson(cap);
    if (cap.h0)
        object["h0"] = *cap.h0;
    for (const auto& [key, value] : cap.extra.items())
        object[key] = value;
    return object;
}

} // namespace

std::string ProjectText(const Project& project)
{
    Json json = Json::object();
    json["format"] = kProjectFormat;
    json["version"] = kProjectVersion;
    json["caps"] = Json::array();
    for (const ProjectCap& cap : project.caps)
        json["caps"].push_back(CapJson(cap));
    for (const auto& [key, value] : project.extra.items())
        json[key] = value;
    // Texts that are not UTF-8 cannot come from a file this program read, nor from its
    // dialogs; should one arrive all the same, it is written with U+FFFD, never refused.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool ParseProject(std::string_view text, Project& project, std::string& error, Wording wording)
{
    Json json;
    if (!CheckUtf8(text, wording, error) || !ParseJson(text, wording, json, error))
        return false;
    Project read;
    if (!ReadProject(json, wording, read, error))
        return false;
    project = std::move(read);
    return true;
}

std::optional<std::string> FindReadBackProblem(const Project& project, Wording wording)
{
    Project read;
    std::string error;
    if (ParseProject(ProjectText(project), read, error, wording))
        return std::nullopt;
    return error;
}

std::optional<std::string> FindCapNameProblem(std::string_view name, Wording wording)
{
    if (name.empty())
        return Say(wording, "承台编号不能为空", "the cap name is empty");
    if (name.size() > kMaxCapNameBytes)
        return Say(wording, "承台编号太长", "the cap name is too long");
    if (std::any_of(name.begin(), name.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return Say(wording, "承台编号不能含控制字符", "the cap name holds a control character");
    try {
        (void)Json(std::string(name)).dump();
    } catch (const Json::type_error&) {
        return Say(wording, "承台编号不是 UTF-8 文本", "the cap name is not UTF-8 text");
    }
    return std::nullopt;
}
