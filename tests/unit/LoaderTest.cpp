#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "TestFiles.h"
#include "svd/SVDFileLoader.h"

namespace {

// fstat's size is only what the file held when asked: the read follows the
// file to its end whether it has grown or shrunk since.
TEST(Loader, ReadsToTheEndWhateverSizeWasExpected) {
    const auto data = svdtest::writeSVD(svdtest::smallFile());
    const auto path = std::filesystem::temp_directory_path() / ("svd-loader-test-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    const std::uint64_t size = data.size();
    for (const auto bytes : {svd::SVDFileBytes::kept, svd::SVDFileBytes::dropped}) {
        for (const std::uint64_t expected : {std::uint64_t{0}, size / 2, size - 1, size, size + 1, 3 * size}) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            ASSERT_GE(fd, 0);
            const svd::SVDFileLoadResult loaded = svd::loadSVDFile(fd, expected, bytes);
            ::close(fd);
            ASSERT_NE(loaded.file, nullptr) << expected << ": " << loaded.error;
            if (bytes == svd::SVDFileBytes::kept) {
                EXPECT_TRUE(std::ranges::equal(loaded.file->fileData(), data)) << expected;
            } else {
                EXPECT_FALSE(loaded.file->hasBytes());
            }
            EXPECT_FALSE(loaded.file->isTruncated()) << expected;
            EXPECT_EQ(loaded.file->tones().size(), 3U) << expected;
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
