// The project file's JSON as it is read: what each field holds and how it is checked.
#include "document/input_check.h"
#include "document/json_tree.h"
#include "document/loading_text.h"
#include "document/project.h"
#include "document/project_fields.h"
#include "document/utf8_text.h"
#include "engine/edition.h"
#include "engine/inputs.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/wording.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using namespace project_json;

bool ReadPileKind(FieldReader& fields, PileKind& kind, std::string& error)
{
    std::string word;
    std::optional<JsonValue> value;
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
    const std::optional<JsonValue> value = fields.Field("form", true, error);
    if (!value)
        return false;
    const std::optional<double> number = value->IsInteger() ? value->Number() : std::nullopt;
    const bool known
        = number && *number >= 2 && *number <= 16 && IsCapForm(static_cast<int>(*number));
    if (!known)
        return fields.Refuse("form",
            fields.Say("承台形式 2、3、4、5、6、7、8、9、10、11、12、14 或 16",
                "cap form 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 or 16"),
            *value, error);
    form = static_cast<int>(*number);
    return true;
}

//! The edition; a file without one is of the time before the current code was offered,
//! so its caps are of the legacy edition.
bool ReadEdition(FieldReader& fields, CodeEdition& edition, std::string& error)
{
    std::string name;
    std::optional<JsonValue> value;
    if (!fields.Text("edition", false, 16, name, error, &value))
        return false;
    if (!value) {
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
    std::optional<JsonValue> value;
    if (!fields.Text("steel", required, 16, name, error, &value))
        return false;
    if (!value)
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

//! One choice of the case, each read from the words the file writes it in. The edition may be
//! missing: a file without one is of the time before JGJ 94-2008 was offered.
bool ReadChoice(FieldReader& fields, const InputSpec& input, bool required, DesignCase& designCase,
    std::string& error)
{
    switch (input.id) {
    case InputId::PileKind:
        return ReadPileKind(fields, designCase.pileKind, error);
    case InputId::CapForm:
        return ReadCapForm(fields, designCase.capForm, error);
    case InputId::Grade:
        return ReadConcreteGrade(fields, "grade", true, designCase.gradeIndex, error);
    case InputId::CodeEdition:
        return ReadEdition(fields, designCase.edition, error);
    case InputId::SteelGrade:
        return ReadSteel(fields, required, designCase.steelIndex, error);
    default:
        return true;
    }
}

//! One input of the case. The inputs the case's edition reads must be there; those only
//! another edition reads may be missing (a file written before they existed) and are then
//! the defaults, but when present they must be valid, so that nothing read is half right when
//! the engineer switches the edition.
bool ReadInput(
    FieldReader& fields, const InputSpec& input, DesignCase& designCase, std::string& error)
{
    const bool required = Reads(EditionOf(designCase.edition), input.id);
    switch (input.kind) {
    case InputKind::Choice:
        return ReadChoice(fields, input, required, designCase, error);
    case InputKind::Number:
        if (input.limits.positive)
            return fields.Positive(input.fileKey, designCase.*input.number, error, required);
        return fields.Finite(input.fileKey, required, designCase.*input.number, error);
    }
    return true;
}

//! Where a fault of the loads lies: the case's field, or a field of one of its combinations
//! ("…的“combinations”的第 2 项的“name”", "“name” of item 2 of “combinations” of …").
std::string LoadingPlace(
    const FieldReader& fields, const LoadingProblem& problem, const CapLoading& loading)
{
    const std::string key = LoadingFieldKey(problem.field);
    // Without a list, the one combination is the case's own F, Mx, My, Hx, Hy.
    if (problem.combination < 0 || loading.combinations.empty())
        return fields.Place(key);
    const std::string number = std::to_string(problem.combination + 1);
    if (fields.GetWording() == Wording::English)
        return "“" + key + "” of item " + number + " of " + fields.Place("combinations");
    return fields.Place("combinations") + "的第 " + number + " 项的“" + key + "”";
}

bool ReadCase(const JsonValue& object, std::string place, Wording wording, DesignCase& designCase,
    UnknownFields& extra, std::string& error)
{
    if (!object.IsObject()) {
        error = Sentence(
            place + NotWhatWasExpected(Say(wording, "对象", "an object"), object, wording),
            wording);
        return false;
    }
    FieldReader fields(object, place, wording);
    DesignCase read;
    // In the file's order: the edition comes before the inputs of its own.
    for (const InputSpec& input : AllInputs()) {
        if (!ReadInput(fields, input, read, error))
            return false;
    }
    if (!ReadLoading(fields, read, error))
        return false;
    // What no single field shows: a moment the cap form cannot carry. A cap beyond the limits
    // of one that can be built (overlapping piles, say) is read as it stands: earlier
    // versions calculated and saved such caps, and the engineer corrects it in the program.
    // The schedule, the book and the calculation refuse it until then (FindCapLimitProblem).
    if (const std::optional<InputProblem> problem = FindUnusableInputProblem(read)) {
        error = Sentence(place + Say(wording, "：", ": ") + problem->message, wording);
        return false;
    }
    if (const std::optional<LoadingProblem> problem = FindCaseLoadingProblem(read)) {
        error = Sentence(LoadingPlace(fields, *problem, read.loading) + Say(wording, "：", ": ")
                + LoadingFaultText(*problem, read, wording) + Say(wording, "。", "."),
            wording);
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
    if (!fields.Field("h0", false, error))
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

bool ReadCap(const JsonValue& object, std::size_t index, Wording wording, ProjectCap& cap,
    std::string& error)
{
    if (!object.IsObject()) {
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
    const std::optional<JsonValue> designCase = fields.Field("case", true, error);
    if (!designCase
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

//! "第 3 行第 7 列", "line 3, column 7" for the byte at offset [0-based] of text; columns
//! count characters, not bytes.
std::string TextPosition(std::string_view text, std::size_t offset, Wording wording)
{
    const std::size_t end = std::min(offset, text.size());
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

//! The name of the cap at index of the file's list, when it has a usable one, for a message.
std::string CapNameIn(const JsonTree& tree, std::size_t index)
{
    const std::optional<JsonValue> caps = tree.Root().Find("caps");
    std::optional<JsonValue> cap = caps && caps->IsArray() ? caps->First() : std::nullopt;
    for (std::size_t i = 0; cap && i < index; ++i)
        cap = cap->Next();
    const std::optional<JsonValue> name = cap ? cap->Find("name") : std::nullopt;
    if (!name || !name->IsString() || FindCapNameProblem(name->String()))
        return {};
    return name->String();
}

//! Where the object holding a duplicate key lies, in the words of the other messages: the
//! project file, a cap, its case, and below them the fields and list items that lead there.
std::string DuplicatePlace(
    const JsonTree& tree, const std::vector<JsonFault::Step>& path, Wording wording)
{
    std::string place = Say(wording, "工程文件", "the project file");
    std::size_t next = 0;
    if (path.size() >= 2 && path[0].key == "caps" && path[1].key.empty()) {
        place = CapPlace(path[1].index, CapNameIn(tree, path[1].index), wording);
        next = 2;
    }
    for (; next < path.size(); ++next) {
        const JsonFault::Step& step = path[next];
        const std::string item = step.key.empty() ? Say(wording, "第 ", "item ")
                + std::to_string(step.index + 1) + Say(wording, " 项", "")
                                                  : "“" + CutShort(step.key) + "”";
        place = wording == Wording::English ? item + " of " + place : place + "的" + item;
    }
    return place;
}

//! A text no larger than a project file may be, before anything of it is read.
bool CheckSize(std::string_view text, Wording wording, std::string& error)
{
    if (text.size() <= kMaxProjectFileBytes)
        return true;
    error = NotAProject(wording) + Say(wording, "（文件超过 ", " (the file is larger than ")
        + std::to_string(kMaxProjectFileBytes) + Say(wording, " 字节）。", " bytes).");
    return false;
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
        + TextPosition(text, bad, wording)
        + Say(wording, "的字节不是 UTF-8；工程文件以 UTF-8 编码保存）。",
            " is not UTF-8; a project file is saved in UTF-8).");
    return false;
}

//! Parses the UTF-8 text as JSON within the project file's limits; false with the reason.
bool ParseJson(std::string_view text, Wording wording, JsonTree& tree, std::string& error)
{
    JsonFault fault;
    if (tree.Read(text, { kMaxProjectDepth, kMaxProjectValues }, fault))
        return true;
    switch (fault.kind) {
    case JsonFault::Kind::Syntax:
        error = NotAProject(wording)
            + Say(wording, "（不是有效的 JSON 文本：", " (not valid JSON text: an error at ")
            + TextPosition(text, fault.offset, wording) + Say(wording, "有误）。", ").");
        break;
    case JsonFault::Kind::TooDeep:
        error = NotAProject(wording)
            + Say(wording, "（JSON 嵌套超过 ", " (the JSON nests deeper than ")
            + std::to_string(kMaxProjectDepth) + Say(wording, " 层）。", " levels).");
        break;
    case JsonFault::Kind::TooManyValues:
        error = NotAProject(wording)
            + Say(wording, "（JSON 文本中的值超过 ", " (the JSON text holds more than ")
            + std::to_string(kMaxProjectValues) + Say(wording, " 个）。", " values).");
        break;
    case JsonFault::Kind::DuplicateKey:
        // A second value of one key would silently replace the first (a second, empty
        // "caps" would drop every cap): which one was meant only the writer knows.
        error = Sentence(DuplicatePlace(tree, fault.path, wording) + Say(wording, "中的“", ": “")
                + CutShort(fault.key)
                + Say(wording, "”出现了两次（第二次在", "” appears twice (the second time at ")
                + TextPosition(text, fault.offset, wording) + Say(wording, "）。", ")."),
            wording);
        break;
    }
    return false;
}

bool ReadVersion(FieldReader& fields, std::string& error)
{
    const std::optional<JsonValue> version = fields.Field("version", true, error);
    if (!version)
        return false;
    const std::optional<double> number = version->IsInteger() ? version->Number() : std::nullopt;
    if (!number || *number < 1)
        return fields.Refuse(
            "version", fields.Say("正整数", "a positive whole number"), *version, error);
    if (*number > kProjectVersion) {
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

bool ReadProject(const JsonValue& root, Wording wording, Project& project, std::string& error)
{
    const std::optional<JsonValue> format = root.Find("format");
    if (!format || !format->IsString() || format->String() != kProjectFormat) {
        error = NotAProject(wording) + Say(wording, "（缺少 \"format\": \"", " (\"format\": \"")
            + kProjectFormat + Say(wording, "\"）。", "\" is missing).");
        return false;
    }
    FieldReader fields(root, Say(wording, "工程文件", "the project file"), wording);
    fields.Field("format", true, error);
    if (!ReadVersion(fields, error))
        return false;
    const std::optional<JsonValue> caps = fields.Field("caps", true, error);
    if (!caps)
        return false;
    if (!caps->IsArray())
        return fields.Refuse("caps", fields.Say("承台的列表", "a list of caps"), *caps, error);
    std::size_t index = 0;
    for (std::optional<JsonValue> cap = caps->First(); cap; cap = cap->Next(), ++index) {
        if (!ReadCap(*cap, index, wording, project.caps.emplace_back(), error))
            return false;
    }
    project.extra = fields.Unknown();
    return true;
}

} // namespace

bool ReadDesignCaseJson(std::string_view text, DesignCase& designCase, std::string& error)
{
    JsonTree tree;
    UnknownFields ignored;
    return ParseJson(text, Wording::Chinese, tree, error)
        && ReadCase(tree.Root(), std::string(), Wording::Chinese, designCase, ignored, error);
}

bool ParseProject(std::string_view text, Project& project, std::string& error, Wording wording)
{
    JsonTree tree;
    if (!CheckSize(text, wording, error) || !CheckUtf8(text, wording, error)
        || !ParseJson(text, wording, tree, error))
        return false;
    Project read;
    if (!ReadProject(tree.Root(), wording, read, error))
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
    if (FindInvalidUtf8(name) != std::string_view::npos)
        return Say(wording, "承台编号不是 UTF-8 文本", "the cap name is not UTF-8 text");
    // C0 and DEL as bytes; C1 (U+0080–U+009F) as their UTF-8 form, C2 80 to C2 9F.
    const auto control = [&](std::size_t i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        return byte < 0x20 || byte == 0x7F
            || (byte == 0xC2 && i + 1 < name.size()
                && static_cast<unsigned char>(name[i + 1]) <= 0x9F);
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (control(i))
            return Say(wording, "承台编号不能含控制字符", "the cap name holds a control character");
    }
    return std::nullopt;
}

namespace project_json {

bool ReadConcreteGrade(
    FieldReader& fields, const char* key, bool required, int& gradeIndex, std::string& error)
{
    std::string name;
    std::optional<JsonValue> value;
    if (!fields.Text(key, required, 16, name, error, &value))
        return false;
    if (!value)
        return true;
    const int row = FindConcreteGrade(name);
    if (row < 0 || name != kConcreteGrades[static_cast<std::size_t>(row)].name)
        return fields.Refuse(key,
            fields.Say("混凝土等级 C15、C20 … C60", "a concrete grade C15, C20 … C60"), *value,
            error);
    gradeIndex = row;
    return true;
}

} // namespace project_json
