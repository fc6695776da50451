// What the project reader holds to beyond single fields: a key twice in one object is
// refused, fields this version does not know come back exactly as the file wrote them and in
// their places, and the reader's limits (size, nesting, values) hold at their edges, where
// the writer holds to them too.
#include "document/project.h"
#include "engine/edition.h"
#include "engine/inputs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Fixture(const char* name)
{
    return ReadBytes(std::string(KELMORA_DOCUMENT_FIXTURES) + "/" + name);
}

struct Duplicate {
    const char* name;
    std::string text;
    std::string message;
    std::string english;
};

void PrintTo(const Duplicate& duplicate, std::ostream* out)
{
    *out << duplicate.name;
}

class DuplicateKey : public ::testing::TestWithParam<Duplicate> { };

// One value of a key would silently win over the other: a second, empty "caps" would open
// the project with no caps, and the next save would write it so.
TEST_P(DuplicateKey, IsRefusedNamingTheKeyAndWhereItStands)
{
    const Duplicate& duplicate = GetParam();
    Project project;
    project.caps.resize(1);
    std::string error;
    EXPECT_FALSE(ParseProject(duplicate.text, project, error));
    EXPECT_EQ(error, duplicate.message);
    EXPECT_FALSE(ParseProject(duplicate.text, project, error, Wording::English));
    EXPECT_EQ(error, duplicate.english);
    EXPECT_EQ(project.caps.size(), 1u);
}

const std::string kHead = R"({"format": "kelmora-project", "version": 1, "caps": [)";
const std::string kCase = R"("case": {"pile": "round", "form": 4, "grade": "C30", "d": 0.5,
    "D_ratio": 3.5, "c_ratio": 1.0, "b": 0.6, "h": 0.6, "R": 2000})";

INSTANTIATE_TEST_SUITE_P(Files, DuplicateKey,
    ::testing::Values(
        Duplicate { "SecondListOfCaps", Fixture("duplicate_caps.kelmora"),
            "工程文件中的“caps”出现了两次（第二次在第 11 行第 3 列）。",
            "The project file: “caps” appears twice (the second time at line 11, column 3)." },
        Duplicate { "ForceInTheCaseOfTheSecondCap", Fixture("duplicate_force.kelmora"),
            "第 2 个承台（CT-2）的“case”中的“R”出现了两次（第二次在第 13 行第 63 列）。",
            "“case” of cap 2 (CT-2): “R” appears twice (the second time at line 13, column "
            "63)." },
        // The same key, once written with an escape: the same field all the same.
        Duplicate { "NameOnceEscaped",
            kHead + R"({"name": "CT-1", "n\u0061me": "CT-2", )" + kCase + "}]}",
            "第 1 个承台（CT-1）中的“n\\u0061me”出现了两次（第二次在第 1 行第 71 列）。",
            "Cap 1 (CT-1): “n\\u0061me” appears twice (the second time at line 1, column 71)." },
        // Deep inside a field this version does not know, which it keeps for a later one.
        Duplicate { "WithinAnUnknownField",
            kHead + R"({"name": "CT-1", )" + kCase
                + R"(, "layout": [{"x": 1}, {"x": 1, "y": 2, "x": 3}]}]})",
            "第 1 个承台（CT-1）的“layout”的第 2 项中的“x”出现了两次（第二次在第 2 行第 "
            "107 列）。",
            "Item 2 of “layout” of cap 1 (CT-1): “x” appears twice (the second time at line 2, "
            "column 107)." }),
    [](const ::testing::TestParamInfo<Duplicate>& info) { return std::string(info.param.name); });

// Fields of a later version: a number beyond every integer and double type, more digits than
// a double holds, an exponent in capitals, a negative zero, a number no double reaches, a
// string with escapes, a field before "format" and one between the case's fields. Each is
// written back as its text stood, after the known field it followed.
TEST(UnknownFields, ComeBackAsTheFileWroteThemInTheirPlaces)
{
    Project project;
    std::string error;
    ASSERT_TRUE(ParseProject(Fixture("unknown_fields.kelmora"), project, error)) << error;
    const std::string expected = R"({
  "note": "written before the format",
  "format": "kelmora-project",
  "version": 1,
  "big": 123456789012345678901234567890,
  "caps": [
    {
      "name": "CT-1",
      "count": 1,
      "remark": "after an unknown field",
      "case": {
        "pile": "round",
        "form": 4,
        "grade": "C30",
        "d": 0.5,
        "D_ratio": 3.5,
        "c_ratio": 1.0,
        "b": 0.6,
        "h": 0.6,
        "edition": "JGJ 94-94",
        "R": 2000.0,
        "below": -9223372036854775809,
        "tenth": 0.10000000000000000000000001,
        "F": 6000.0,
        "Mx": 0.0,
        "My": 0.0,
        "steel": "HRB400",
        "a_s": 0.1
      },
      "layout": {
        "scale": 1E2,
        "zero": -0,
        "huge": 1e400,
        "tiny": 1e-400,
        "text": "caf\u00e9 \"A\"\/",
        "none": [],
        "empty": {}
      }
    }
  ],
  "checked": true
}
)";
    const std::string written = ProjectText(project);
    EXPECT_EQ(written, expected);
    Project again;
    ASSERT_TRUE(ParseProject(written, again, error)) << error;
    EXPECT_EQ(again, project);
    EXPECT_EQ(ProjectText(again), written);
}

//! A project file with an unknown field "x" holding text.
std::string WithUnknownField(const std::string& text)
{
    return R"({"format": "kelmora-project", "version": 1, "caps": [], "x": )" + text + "}";
}

//! The text nested depth lists deep below the project's object.
std::string Nested(int depth)
{
    return WithUnknownField(std::string(static_cast<std::size_t>(depth), '[')
        + std::string(static_cast<std::size_t>(depth), ']'));
}

//! A project of exactly count JSON values: the object, its three fields and a list in "x".
std::string Values(std::size_t count)
{
    std::string list = "[0";
    for (std::size_t i = 6; i < count; ++i)
        list += ",0";
    return WithUnknownField(list + "]");
}

//! A project of exactly size bytes, padded with spaces.
std::string Bytes(std::size_t size)
{
    std::string text = WithUnknownField("1");
    text.resize(size, ' ');
    return text;
}

struct Limit {
    const char* name;
    std::string text;
    std::string refusal; //!< "" where the text is read
};

TEST(ProjectLimits, HoldAtTheirEdges)
{
    const Limit limits[] = {
        { "nesting at the limit", Nested(kMaxProjectDepth - 1), "" },
        { "nesting beyond", Nested(kMaxProjectDepth),
            "不是承台计算的工程文件（JSON 嵌套超过 64 层）。" },
        { "values at the limit", Values(kMaxProjectValues), "" },
        { "values beyond", Values(kMaxProjectValues + 1),
            "不是承台计算的工程文件（JSON 文本中的值超过 4000000 个）。" },
        { "size at the limit", Bytes(kMaxProjectFileBytes), "" },
        { "size beyond", Bytes(kMaxProjectFileBytes + 1),
            "不是承台计算的工程文件（文件超过 67108864 字节）。" },
    };
    for (const Limit& limit : limits) {
        Project project;
        std::string error;
        EXPECT_EQ(ParseProject(limit.text, project, error), limit.refusal.empty()) << limit.name;
        EXPECT_EQ(error, limit.refusal) << limit.name;
    }
}

//! A case that differs from a new one in every input, of the edition given.
DesignCase EveryInputTyped(CodeEdition edition)
{
    DesignCase typed;
    typed.pileKind = PileKind::Square;
    typed.capForm = 4;
    typed.gradeIndex = 5;
    typed.d = 0.45;
    typed.spacingRatio = 3.2;
    typed.edgeRatio = 1.1;
    typed.b = 0.7;
    typed.h = 0.6;
    typed.edition = edition;
    typed.R = 1500;
    typed.F = 7000;
    typed.Mx = 100;
    typed.My = -50;
    typed.steelIndex = 1;
    typed.as = 0.08;
    return typed;
}

//! The case's compact JSON (DesignCaseJson) without the member key: its values are numbers
//! and names, none of which holds a comma or a quote.
std::string WithoutMember(std::string text, std::string_view key)
{
    const std::string name = "\"" + std::string(key) + "\":";
    const std::size_t at = text.find(name);
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find_first_of(",}", at + name.size());
    if (text[end] == ',')
        return text.erase(at, end + 1 - at);
    return text.erase(at - 1, end - at + 1); // the last member: the comma before it goes
}

// A file written before an edition's inputs existed has none of them: a case of the other
// edition reads without each of them, which is then a new case's; the inputs its own edition
// reads it cannot do without.
TEST(ProjectReading, ACaseNeedsOnlyTheInputsItsEditionReads)
{
    const DesignCase defaults;
    for (const Edition& edition : Editions()) {
        for (const InputSpec& input : AllInputs()) {
            const DesignCase written = EveryInputTyped(edition.id);
            const std::string text = WithoutMember(DesignCaseJson(written), input.fileKey);
            ASSERT_EQ(text.find("\"" + std::string(input.fileKey) + "\""), std::string::npos)
                << text;
            DesignCase read;
            std::string error;
            const bool readBack = ReadDesignCaseJson(text, read, error);
            if (Reads(edition, input.id) && input.id != InputId::CodeEdition) {
                EXPECT_FALSE(readBack) << edition.name << " without " << input.fileKey;
                EXPECT_NE(
                    error.find(std::string("“") + input.fileKey + "”：缺少该项"), std::string::npos)
                    << error;
                continue;
            }
            DesignCase expected = written;
            if (input.id == InputId::CodeEdition)
                expected.edition = CodeEdition::Jgj94_1994; // a file of before the choice
            else if (input.kind == InputKind::Number)
                expected.*input.number = defaults.*input.number;
            else if (input.id == InputId::SteelGrade)
                expected.steelIndex = defaults.steelIndex;
            else
                ADD_FAILURE() << "a choice this test cannot set back: " << input.fileKey;
            ASSERT_TRUE(readBack) << edition.name << " without " << input.fileKey << ": " << error;
            EXPECT_EQ(read, expected) << edition.name << " without " << input.fileKey;
        }
    }
}

} // namespace
