// Writing bytes to files: every byte through interruptions and short writes, and whole files
// replaced so that a failed write never leaves a part of one or destroys the one there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

//! write(2) until every byte is out, through interruptions and short writes; false with
//! errno's value in error.
bool WriteAll(int fd, std::string_view bytes, int& error);

//! The file a write to path lands on: the file a symbolic link leads to, so that the link
//! stays and its file is replaced; path itself for anything else, and for a link that leads
//! nowhere.
std::string FollowLinks(const std::string& path);

//! Creates a file of its own in the folder of target, named after it
//! ("out.csv.kelmora-<pid>-<n>"; a name too long for the folder is cut short before the
//! suffix), and opens it for writing and reading back; the descriptor, or -1 with errno set and
//! temporary empty. Created by open(2) with 0666, it gets the permissions any new file there gets
//! (the umask applies), where mkstemp would make it private to the owner. The descriptor holds an
//! exclusive flock on it, so that no other process takes it for one left by a crash.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

//! Removes the temporaries (NAME.kelmora-<pid>-<n>) that processes killed while writing left
//! in the folder that path lies in: those whose process no longer runs on this machine and
//! that no process holds open under its lock. What cannot be removed stays, silently: the
//! next save tries again.
void RemoveStaleTemporariesBeside(const std::string& path);

//! Whether a file name fits the folder it would go in (NAME_MAX, 255 bytes on most file
//! systems).
bool NameFitsFolder(const std::string& path);

//! How far a replacing write got.
enum class ReplaceResult {
    NotWritten, //!< path is as it was, no temporary is left
    Unconfirmed, //!< the new file is in place, but the folder could not be forced onto the disk
    Done, //!< in place and on the disk
};

//! How a replacing write treats what it replaces.
struct ReplaceOptions {
    //! A symbolic link at path is followed and its file replaced (the engineer's own link to
    //! the file); when false, the link itself is replaced and nothing is written through it
    //! (a name the program chose, such as a backup's, where a link was planted).
    bool followLinks = true;
    //! The permissions the new file gets; without, those of the file it replaces, or those a
    //! newly created file gets.
    std::optional<mode_t> mode;
};

//! Where a writer puts its bytes, piece by piece: a file being replaced (ReplacingFile) or
//! memory (StringSink). A sink remembers a write that failed; the writer goes on writing
//! and whoever owns the sink asks once at the end.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

//! The bytes written, kept in memory.
class StringSink final : public ByteSink {
public:
    void Write(std::string_view bytes) override { m_text.append(bytes); }
    std::string& Text() { return m_text; }

private:
    std::string m_text;
};

//! A file written piece by piece (buffered) to a temporary file in the folder of its path,
//! which takes the path's place in one step only once every byte was written and the file
//! is on the disk; then the folder's entry is forced onto the disk too, so that a reader, a
//! crash or a full disk finds either the old content or the new, whatever its size. The
//! file gets the permissions options give, else those of the file it replaces, else those a
//! newly created file gets (0666 less the umask); a symbolic link stays a link and its
//! target is replaced, unless options say otherwise. Until the file is finished, path is as
//! it was; a file not finished (a failed write, an error of the writer, an exception) leaves
//! no temporary behind.
class ReplacingFile final : public ByteSink {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    //! Creates the temporary file for path. False with the system's reason in error.
    bool Open(const std::string& path, std::string& error, const ReplaceOptions& options = {});
    //! Appends bytes. After the first write that fails nothing more is written, and finishing
    //! reports that write's reason.
    void Write(std::string_view bytes) override;
    //! True once a write has failed.
    bool Failed() const { return m_error != 0; }
    //! The bytes written so far.
    std::uint64_t Size() const { return m_flushed + m_buffer.size(); }
    //! Reads count bytes from offset of what was written (fewer at its end), for formats whose
    //! end refers back to what came before (a PDF's cross-reference table). False when
    //! reading failed or a write had failed.
    bool ReadBack(std::uint64_t offset, std::size_t count, std::string& bytes);
    //! Puts the file in place of path: how far it got, with the system's reason in error for
    //! NotWritten (a write failed, or the file could not be put in place: path is then as it
    //! was and no temporary file is left) and for Unconfirmed.
    ReplaceResult Finish(std::string& error);
    //! Finish, true only when Done.
    bool Commit(std::string& error) { return Finish(error) == ReplaceResult::Done; }

private:
    bool Flush();
    void Discard();

    int m_fd = -1;
    int m_error = 0; //!< errno of the first write that failed
    std::string m_target; //!< path, links followed unless the options said not to
    std::string m_temporary;
    ReplaceOptions m_options;
    std::string m_buffer;
    std::uint64_t m_flushed = 0; //!< bytes handed to the file
};

//! Writes bytes to path as a ReplacingFile of one piece, with the choices made explicit, and
//! the state reached told apart: the error holds the system's reason for NotWritten, and
//! for Unconfirmed why the folder could not be synced.
ReplaceResult ReplaceFileContent(const std::string& path, std::string_view bytes,
    const ReplaceOptions& options, std::string& error);

//! Writes bytes to path as a ReplacingFile of one piece: the old file is replaced only by the
//! complete new one, whose permissions are the old one's, through a symbolic link at path.
//! False, with the system's reason (strerror) in error, when it could not be written (path
//! is then as it was and no temporary file is left) or its folder not synced.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);

//! What tells one version of a file from another without reading it: which file it is (a
//! save replaces it by another), its size and the time it was last written [ns].
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;

    bool operator==(const FileStamp&) const = default;
};

//! The stamp of the file at path, a link followed; nothing when there is no file there.
std::optional<FileStamp> StampOf(const std::string& path);

//! Reads the whole regular file at path, refusing one larger than maxBytes. False with the
//! reason in error (the system's, or that it is a folder, or too large). stamp, when given,
//! gets the stamp of the very file read.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
    std::string& error, FileStamp* stamp = nullptr);
