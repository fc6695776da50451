// Whole files written so that a reader, a crash or a full disk finds either the old content
// or the new, never a part of either.
#pragma once

#include <cstddef>
#include <string>

//! Writes bytes to path through a temporary file in the same folder: written, given the
//! permissions of the file it replaces (or those a new file gets), forced onto the disk, then
//! renamed over path, and the folder's entry forced onto the disk too. A symbolic link at
//! path is followed, so that the file it names is replaced and the link stays. False with the
//! system's reason in error when anything failed; path is then as it was and no temporary
//! file is left.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

//! Reads the whole regular file at path, refusing one larger than maxBytes. False with the
//! reason in error (the system's, or that it is a folder, or too large).
bool ReadWholeFile(
    const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
