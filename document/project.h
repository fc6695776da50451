// A project: the pile caps of one building in one file (.kelmora, JSON in UTF-8), each with
// its name, how many of it are built, a remark, its whole design case and a chosen depth.
// The file is read whole or refused whole, and written so that no crash loses the last save.
#pragma once

#include "engine/design_case.h"
#include "engine/wording.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

//! JSON whose objects keep the order of their fields, so that a file reads as it was written.
using ProjectJson = nlohmann::ordered_json;

inline constexpr const char* kProjectFormat = "kelmora-project";
//! The version of the file this program writes and the newest it reads.
inline constexpr int kProjectVersion = 1;
inline constexpr const char* kProjectExtension = ".kelmora";
//! Most identical caps one entry may stand for; a building has hundreds at most.
inline constexpr int kMaxCapCount = 100000;
//! Longest cap name and remark [bytes of UTF-8]; a cap mark is a few characters.
inline constexpr std::size_t kMaxCapNameBytes = 200;
inline constexpr std::size_t kMaxRemarkBytes = 2000;
//! Largest project file read [bytes]: a thousand caps take about half a megabyte.
inline constexpr std::size_t kMaxProjectFileBytes = 64 * 1024 * 1024;
//! Deepest nesting of JSON values read; the project's own go three levels deep, and a limit
//! keeps a hostile file from exhausting the stack when it is written back.
inline constexpr int kMaxProjectDepth = 64;

struct ProjectCap {
    std::string name = "CT-1"; //!< the cap's mark on the drawings, UTF-8
    int count = 1; //!< how many identical caps this entry stands for
    std::string remark; //!< UTF-8
    DesignCase designCase;
    //! The effective depth the engineer chose instead of the governing one [m].
    std::optional<double> h0;
    //! Fields of the cap and of its design case that this version does not know, kept
    //! unchanged for the version that wrote them.
    ProjectJson extra = ProjectJson::object();
    ProjectJson extraCase = ProjectJson::object();

    bool operator==(const ProjectCap&) const = default;
};

struct Project {
    std::vector<ProjectCap> caps;
    ProjectJson extra = ProjectJson::object(); //!< unknown top-level fields, kept

    bool operator==(const Project&) const = default;
};

//! The text of the project file: indented JSON in UTF-8 with a final line end; numbers as
//! the shortest decimals that read back to the same double.
std::string ProjectText(const Project& project);

//! Reads a project file's text. False with a message that names the place (the cap by its
//! position and name, the field) for anything but a complete, valid project: not JSON, not
//! a project, a newer version, a missing field, a field of the wrong type or out of range.
//! project is changed only on success. The message comes in the wording asked for.
bool ParseProject(std::string_view text, Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! Why the project's text would not read back (ParseProject's message, in the wording asked
//! for): a cap holding what the reader refuses, such as the other code edition's loads left
//! unusable. Nothing when it reads back.
std::optional<std::string> FindReadBackProblem(
    const Project& project, Wording wording = Wording::Chinese);

//! Reads the project file at path (ReadWholeFile, then ParseProject). The error names the
//! reason but not the file; ParseProject's in the wording asked for.
bool LoadProject(const std::string& path, Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! Where saving keeps the previous version of path: path with "~" appended.
std::string ProjectBackupPath(const std::string& path);

//! Saves the project to path. An existing file is first kept as ProjectBackupPath(path),
//! then the new text replaces it atomically (WriteFileReplacing). Nothing is written when the
//! text would not read back (ParseProject refuses a cap: error names it, in the wording asked
//! for). False with the reason in error when a step failed; the file at path is then as it
//! was.
bool SaveProject(const std::string& path, const Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! Writes the project to path atomically, without keeping a previous version (autosaves);
//! as SaveProject, nothing when the text would not read back.
bool WriteProjectFile(const std::string& path, const Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! The message for a cap name the project cannot hold: empty, longer than kMaxCapNameBytes,
//! with a control character, or not UTF-8. Nothing for a usable name.
std::optional<std::string> FindCapNameProblem(
    std::string_view name, Wording wording = Wording::Chinese);
