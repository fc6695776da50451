// The batch's CSV output: standard output, or a file written beside its place and put there
// only once it is complete, so that a full disk, Ctrl+C or a refused input leave the file as
// it was instead of half written.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <vector>

//! A stream buffer onto a file descriptor that keeps the reason of a write that failed.
//! Unbuffered, it hands each write straight to write(2): a write the stream reports as done
//! is in the file. Buffered, it collects bufferSize bytes before each write(2), for output
//! written in many small pieces; the stream's flush writes out the rest.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(std::size_t bufferSize = 0);
    void SetDescriptor(int fd) { m_fd = fd; }
    //! The error (errno) of the first write that failed, or 0.
    int Error() const { return m_error; }
    //! The bytes write(2) took.
    std::size_t BytesWritten() const { return m_written; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool Write(const char* text, std::size_t count);
    //! Writes out the bytes collected; false when a write failed, now or before.
    bool WriteCollected();

    std::vector<char> m_buffer; //!< empty: unbuffered
    int m_fd = -1;
    int m_error = 0;
    std::size_t m_written = 0;
};

//! The reason a standard output that was closed when the program started gives for the output
//! written there: it went to the /dev/null put in its place, nowhere.
inline constexpr char kClosedStandardOutput[]
    = "standard output was closed when the program started; the output went nowhere";

//! The program's standard output for its summaries, schedules, help and version: buffered,
//! every write checked. The run ends with Finish, which tells whether all of it was written.
class StandardOutput {
public:
    StandardOutput();
    std::ostream& Stream() { return m_stream; }
    //! Writes out the rest; false with the reason in error when a write failed, or when
    //! anything was written to a standard output that was closed at the start.
    bool Finish(std::string& error);

private:
    DescriptorBuffer m_buffer;
    std::ostream m_stream { &m_buffer };
};

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile(); //!< removes a temporary file that was not put in place
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    //! The output goes to standard output as it is written.
    void OpenStandardOutput();
    //! The output goes to path. A regular file, or a name with nothing there yet, is written
    //! as a temporary file in the same folder that Finish renames over path; an existing file
    //! stays locked meanwhile, and one another Kelmora program holds (a results file the
    //! desktop program has open) is waited for up to lockWait and then refused. Devices and
    //! pipes (/dev/null, a named pipe) are written directly. False with the reason in error.
    bool Open(const std::string& path, std::chrono::milliseconds lockWait, std::string& error);
    std::ostream& Stream() { return m_stream; }
    //! Puts the output in place: the temporary file becomes path when the whole output was
    //! written; when a write failed, or nothing was written (the input was refused), path is
    //! left as it was. False with the reason when a write failed or the file could not be
    //! put in place.
    bool Finish(std::string& error);

private:
    //! The temporary file beside m_target, whose status is given when it exists.
    bool OpenTemporary(
        std::chrono::milliseconds lockWait, const struct stat& status, std::string& error);
    //! What a failure leaves of the file, for its message.
    std::string LeftAsItWas() const;
    //! Closes everything and removes a temporary file that was not put in place.
    void Discard();

    DescriptorBuffer m_buffer;
    std::ostream m_stream { &m_buffer };
    int m_fd = -1; //!< the file written, not standard output
    int m_lockFd = -1; //!< the file being replaced, locked until it is
    std::string m_target; //!< where the output goes, links followed
    std::string m_temporary; //!< empty when the output is written directly
    bool m_bTargetExisted = false;
};
