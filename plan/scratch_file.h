// A temporary file no other program sees, for what a writer keeps between two passes over
// something too large to hold in memory (a project's drawing waits there cap by cap).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

class ScratchFile {
public:
    ScratchFile() = default;
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    //! Creates the file in the temporary folder (TMPDIR, else /tmp), already without a name,
    //! so that it goes when the program ends however it ends. False with the reason.
    bool Open(std::string& error);
    void Write(const void* data, std::size_t size);
    template <class T> void Put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Write(&value, sizeof value);
    }
    void PutText(const std::string& text);
    //! Back to the start for reading what was written. False with the reason when a write
    //! failed (the temporary folder's disk is full).
    bool Rewind(std::string& error);
    //! False when the file ends before size bytes.
    bool Read(void* data, std::size_t size);
    template <class T> bool Get(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        return Read(&value, sizeof value);
    }
    bool GetText(std::string& text);

private:
    std::FILE* m_file = nullptr;
    int m_error = 0; //!< errno of the first write that failed
};
