// The stream buffer under the calculator's outputs: every byte reaches the descriptor in
// order however the writes fall against its buffer, and the first failure keeps its reason.
#include "cli/output_file.h"
#include "temporary_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

TEST(DescriptorBuffer, WritesEveryByteInOrderThroughABufferOfAnySize)
{
    // Pieces smaller than the buffer, as large, larger, and single characters, so that
    // each of them straddles a buffer's end somewhere.
    std::string expected;
    for (std::size_t length : { 1, 7, 16, 17, 3, 100, 1, 40, 15 })
        expected += std::string(length, static_cast<char>('a' + expected.size() % 26)) + "\n";
    for (const std::size_t bufferSize : { 0, 1, 16, 4096 }) {
        TemporaryFolder folder;
        const std::string path = folder.Path("out");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        DescriptorBuffer buffer(bufferSize);
        buffer.SetDescriptor(fd);
        std::ostream out(&buffer);
        std::size_t at = 0;
        while (at < expected.size()) {
            const std::size_t line = expected.find('\n', at) + 1;
            out << expected.substr(at, line - 1 - at) << '\n';
            at = line;
        }
        EXPECT_TRUE(out.flush()) << bufferSize;
        ::close(fd);
        EXPECT_EQ(ReadFileBytes(path), expected) << bufferSize;
        EXPECT_EQ(buffer.BytesWritten(), expected.size()) << bufferSize;
        EXPECT_EQ(buffer.Error(), 0) << bufferSize;
    }
}

TEST(DescriptorBuffer, KeepsTheReasonOfAWriteThatFailedAndWritesNothingAfterIt)
{
    for (const std::size_t bufferSize : { 0, 16 }) {
        const int fd = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(fd, 0);
        DescriptorBuffer buffer(bufferSize);
        buffer.SetDescriptor(fd);
        std::ostream out(&buffer);
        out << "a summary that does not fit\n";
        EXPECT_FALSE(out.flush()) << bufferSize;
        ::close(fd);
        EXPECT_EQ(buffer.Error(), ENOSPC) << bufferSize;
        EXPECT_EQ(buffer.BytesWritten(), 0u) << bufferSize;
    }
}

} // namespace
