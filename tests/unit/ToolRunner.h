// Running svd-tool in-process on files written to a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cli/Tool.h"

namespace svdtest {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun run(std::vector<std::string> args, bool colour = false, bool terminal = false) {
    args.insert(args.begin(), "svd-tool");
    std::vector<const char*> argv;
    for (const auto& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runTool(static_cast<int>(argv.size()), argv.data(), out, err, colour, terminal);
    return {status, out.str(), err.str()};
}

// A fixture with a scratch folder of its own, removed after the test.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("svd-tool-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& data) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path.string();
    }

    // A FIFO with no writer: reading it would wait for ever.
    std::string fifo() {
        const auto path = dir_ / "pipe.svd";
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path.string();
    }

    // A file of `size` bytes that takes no room on disk.
    std::string sparse(const std::string& name, std::uint64_t size) {
        const auto path = dir_ / name;
        std::ofstream(path).close();
        std::filesystem::resize_file(path, size);
        return path.string();
    }

    std::filesystem::path dir_;
};

}  // namespace svdtest
