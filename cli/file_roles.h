// The files one run reads and writes, and whether two of them are one file: the input
// emptied by its own output, results rows written over by the CSV output, GBK rows written
// into the input. Checked before anything is written.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

//! What makes a file that file: its device and inode, or, for a name with nothing there yet,
//! the device and inode of its folder and the name in it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string missingName;
    bool operator==(const FileIdentity&) const = default;
};

//! One file of a run and what it is to the run.
struct FileRole {
    std::string role; //!< "the input", "the results file", ...
    std::string name; //!< the path, or "<stdin>" or "<stdout>"
    bool stream = false; //!< a standard stream, named by no path
    //! Only regular files and names with nothing there: terminals, pipes and devices such
    //! as /dev/null lose nothing when two roles share them.
    std::optional<FileIdentity> identity;
};

//! The role of the file path names.
FileRole PathRole(std::string role, const std::string& path);
//! The role of an open descriptor, standard input or output, named name in messages.
FileRole StreamRole(std::string role, int fd, std::string name);

//! The message for the first two roles on one file, or nothing when each has its own:
//! "in.csv: is both the input (standard input) and the output".
std::optional<std::string> FindSharedFile(const std::vector<FileRole>& roles);
