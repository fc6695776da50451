// A project: the pile caps of one building in one file (.kelmora, JSON in UTF-8), each with
// its name, how many of it are built, a remark, its whole design case and a chosen depth.
// The file is read whole or refused whole, and written so that no crash loses the last save.
#pragma once

#include "document/file_io.h"
#include "engine/design_case.h"
#include "engine/wording.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
//! Most JSON values a project file may hold: a cap takes 21, so that a file of the largest
//! size holds about 3.4 million; the limit keeps what the reader holds of a file of tiny
//! values ("[],[],…") to about 100 MB.
inline constexpr std::size_t kMaxProjectValues = 4'000'000;

//! A field of the file that this version does not know, kept as the file wrote it, for the
//! version that wrote it: its key's JSON text (quotes and escapes as written), its value's
//! JSON text without the white space between tokens (each number, string and literal exactly
//! as written: 123456789012345678901234567890, 1E2 and -0 stay), and the known field it came
//! after ("" when before all of them), so that it is written back in its place.
struct UnknownField {
    std::string key;
    std::string value;
    std::string after;

    bool operator==(const UnknownField&) const = default;
};
using UnknownFields = std::vector<UnknownField>;

struct ProjectCap {
    std::string name = "CT-1"; //!< the cap's mark on the drawings, UTF-8
    int count = 1; //!< how many identical caps this entry stands for
    std::string remark; //!< UTF-8
    DesignCase designCase;
    //! The effective depth the engineer chose instead of the governing one [m].
    std::optional<double> h0;
    //! Fields of the cap and of its design case that this version does not know, kept
    //! unchanged for the version that wrote them.
    UnknownFields extra;
    UnknownFields extraCase;

    bool operator==(const ProjectCap&) const = default;
};

struct Project {
    std::vector<ProjectCap> caps;
    UnknownFields extra; //!< unknown top-level fields, kept

    bool operator==(const Project&) const = default;
};

//! The text of the project file: indented JSON in UTF-8 with a final line end; numbers as
//! the shortest decimals that read back to the same double; the unknown fields as they were
//! read, each in its place among the known ones.
std::string ProjectText(const Project& project);

//! Reads a project file's text. False with a message that names the place (the cap by its
//! position and name, the field) for anything but a complete, valid project: not JSON, not
//! a project, a newer version, a missing field, a field of the wrong type or out of range,
//! a key twice in one object; or a text beyond the limits (kMaxProjectFileBytes,
//! kMaxProjectDepth, kMaxProjectValues). project is changed only on success. The message
//! comes in the wording asked for. The work is linear in the size of the text, the memory
//! proportional to it.
bool ParseProject(std::string_view text, Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! Why the project's text would not read back (ParseProject's message, in the wording asked
//! for): a cap holding what the reader refuses, such as the other code edition's loads left
//! unusable. Nothing when it reads back.
std::optional<std::string> FindReadBackProblem(
    const Project& project, Wording wording = Wording::Chinese);

//! Reads the project file at path (ReadWholeFile, then ParseProject). The error names the
//! reason but not the file; ParseProject's in the wording asked for. stamp, when given, gets
//! the stamp of the file read (for noticing that another program wrote it since).
bool LoadProject(const std::string& path, Project& project, std::string& error,
    Wording wording = Wording::Chinese, FileStamp* stamp = nullptr);

//! Where saving keeps the previous version of path: path with "~" appended.
std::string ProjectBackupPath(const std::string& path);

//! What a save did beyond replacing the file.
struct ProjectSaveNotes {
    //! Why the new file, in place, is not confirmed on the disk (its folder could not be
    //! forced onto it): saved, but a power cut may still lose it; empty when confirmed.
    std::string unconfirmed;
    //! No previous version was kept: the backup's name would be too long for the folder.
    bool noBackup = false;
    //! The stamp of the file as saved.
    std::optional<FileStamp> stamp;
};

//! Saves the project to path. An existing file is first kept as ProjectBackupPath(path)
//! (with the file's permissions; a link planted at that name is replaced, never written
//! through), then the new text replaces it atomically (WriteFileReplacing); temporaries that
//! killed saves left in the folder go. Nothing is written when the text would not read back
//! (ParseProject refuses a cap, or the text is larger than a project file may be: error
//! names it, in the wording asked for). False with the reason in error when a step failed;
//! the file at path is then as it was. With notes, a save whose file is in place but not
//! confirmed on the disk is true, with notes->unconfirmed; without, it is false.
bool SaveProject(const std::string& path, const Project& project, std::string& error,
    Wording wording = Wording::Chinese, ProjectSaveNotes* notes = nullptr);

//! Writes the project to path atomically, without keeping a previous version (autosaves),
//! replacing a link there rather than writing through it; as SaveProject, nothing when the
//! text would not read back.
bool WriteProjectFile(const std::string& path, const Project& project, std::string& error,
    Wording wording = Wording::Chinese);

//! The design case as the project file writes a cap's "case" (compact JSON: "pile", "form",
//! "grade", the sizes, "edition", both editions' loads, "steel", "a_s"), for whatever keeps a
//! case as the file would (the page across a reload).
std::string DesignCaseJson(const DesignCase& designCase);
//! Reads such a case as the project file's reader reads a cap's "case": false with its message
//! (Chinese) for text that is no such case, designCase unchanged.
bool ReadDesignCaseJson(std::string_view text, DesignCase& designCase, std::string& error);

//! The message for a cap name the project cannot hold: empty, longer than kMaxCapNameBytes,
//! with a control character (U+0000–U+001F, U+007F or U+0080–U+009F, which would break a
//! line or a drawing's text), or not UTF-8. Nothing for a usable name.
std::optional<std::string> FindCapNameProblem(
    std::string_view name, Wording wording = Wording::Chinese);
