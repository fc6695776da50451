// Writing bytes to files: every byte through interruptions and short writes, and whole files
// replaced so that a failed write never leaves a part of one or destroys the one there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

//! write(2) until every byte is out, through interruptions and short writes; false with
//! errno's value in error.
bool WriteAll(int fd, std::string_view bytes, int& error);

//! The file a write to path lands on: the file a symbolic link leads to, so that the link
//! stays and its file is replaced; path itself for anything else, and for a link that leads
//! nowhere.
std::string FollowLinks(const std::string& path);

//! Creates a file of its own in the folder of target, named after it
//! ("out.csv.kelmora-<pid>-<n>"), and opens it for writing; the descriptor, or -1 with errno
//! set and temporary empty. Created by open(2) with 0666, it gets the permissions any new
//! file there gets (the umask applies), where mkstemp would make it private to the owner.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

//! Writes bytes to path through a temporary file in the same folder that replaces the old
//! file in one step, and only once it is complete and on the disk; then the folder's entry
//! is forced onto the disk too, so that a reader, a crash or a full disk finds either the old
//! content or the new. The file gets the permissions of the one it replaces, or those a
//! newly created file gets (0666 less the umask); a symbolic link stays a link and its
//! target is replaced. False, with the system's reason (strerror) in error, when it could
//! not be written; path is then as it was and no temporary file is left.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);

//! Puts the complete file at temporary, made in path's folder (CreateTemporaryBeside), in
//! place of path as WriteFileReplacing does: given the permissions of the file it replaces,
//! forced onto the disk, renamed over path, the folder synced. For files that a library
//! writes only to a name (qpdf). False with the system's reason in error; temporary is then
//! removed and path is as it was.
bool ReplaceWithFile(const std::string& temporary, const std::string& path, std::string& error);

//! Reads the whole regular file at path, refusing one larger than maxBytes. False with the
//! reason in error (the system's, or that it is a folder, or too large).
bool ReadWholeFile(
    const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
