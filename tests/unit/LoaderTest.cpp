#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "TestFiles.h"
#include "svd/SVDFileLoader.h"

namespace {

std::filesystem::path writeTemporary(const std::vector<std::uint8_t>& data) {
    const auto path = std::filesystem::temp_directory_path() / ("svd-loader-test-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

// fstat's size is only what the file held when asked: the read follows the
// file to its end whether it has grown or shrunk since.
TEST(Loader, ReadsToTheEndWhateverSizeWasExpected) {
    const auto data = svdtest::writeSVD(svdtest::smallFile());
    const auto path = writeTemporary(data);
    const std::uint64_t size = data.size();
    for (const std::uint64_t expected : {std::uint64_t{0}, size / 2, size - 1, size, size + 1, 3 * size}) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        const svd::SVDFileLoadResult loaded = svd::loadSVDFile(fd, expected);
        ::close(fd);
        ASSERT_NE(loaded.file, nullptr) << expected << ": " << svd::toEnglish(loaded.error);
        EXPECT_TRUE(std::ranges::equal(loaded.file->fileData(), data)) << expected;
        EXPECT_FALSE(loaded.file->isTruncated()) << expected;
        EXPECT_EQ(loaded.file->tones().size(), 3U) << expected;
    }
    std::filesystem::remove(path);
}

// A descriptor that fails to read, and a size past the limit, give their
// reasons and no file.
TEST(Loader, RefusesWhatItCannotRead) {
    const auto path = writeTemporary(svdtest::writeSVD(svdtest::smallFile()));
    struct Case {
        std::filesystem::path open;
        std::uint64_t expected;
        std::string error;
    };
    const Case cases[] = {
        // Reading a folder's descriptor fails (EISDIR).
        {std::filesystem::temp_directory_path(), 100, "cannot be read: a read error occurred"},
        {path, svd::maxSVDFileSize + 1, "is too large: more than 256 MiB, which no backup reaches"},
    };
    for (const Case& c : cases) {
        const int fd = ::open(c.open.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0) << c.open;
        const svd::SVDFileLoadResult loaded = svd::loadSVDFile(fd, c.expected);
        ::close(fd);
        EXPECT_EQ(loaded.file, nullptr) << c.open;
        EXPECT_EQ(svd::toEnglish(loaded.error), c.error) << c.open;
    }
    std::filesystem::remove(path);
}

}  // namespace
