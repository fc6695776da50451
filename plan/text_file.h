// Writing a whole text file so that readers see either the old content or the new.
#pragma once

#include <string>

//! Writes text to path through a temporary file in the same folder that is renamed over
//! path, so that a failed write never leaves a partial file; false with the system's reason
//! (strerror) in error on failure, and then path is untouched.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
