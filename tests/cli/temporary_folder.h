// A fresh folder for a test's files, removed with everything in it afterwards.
#pragma once

#include <string>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    //! The full path of name inside the folder.
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

//! The whole content of a file as bytes, or "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
//! Writes bytes to path, replacing it.
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
