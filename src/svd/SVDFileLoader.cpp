#include "svd/SVDFileLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace svd {

namespace {

std::string cannotBeRead(const std::string& reason) { return "cannot be read: " + reason; }

}  // namespace

std::string describeProblem(SVDFileProblem problem) {
    switch (problem) {
    case SVDFileProblem::noSVDSignature:
        return "not an SVD file: no \"SVD\" signature at byte 2";
    case SVDFileProblem::noREGBlock:
        return "not an SVD file: no \"REG\" block at byte 16";
    case SVDFileProblem::none:
        break;
    }
    return {};
}

SVDFileLoadResult loadSVDFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return {nullptr, cannotBeRead("it is a folder")};
    }
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return {nullptr, cannotBeRead(errno != 0 ? std::strerror(errno) : "it could not be opened")};
    }
    std::vector<std::uint8_t> data;
    constexpr std::size_t chunkSize = 1 << 16;
    while (stream) {
        const std::size_t used = data.size();
        data.resize(used + chunkSize);
        stream.read(reinterpret_cast<char*>(data.data() + used), chunkSize);
        data.resize(used + static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) {
        return {nullptr, cannotBeRead("a read error occurred")};
    }
    auto file = std::make_unique<const SVDFile>(std::move(data));
    if (!file->isFileValid()) {
        return {nullptr, describeProblem(file->problem())};
    }
    return {std::move(file), {}};
}

}  // namespace svd
