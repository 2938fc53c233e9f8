// The documents the list and window benchmarks open: a large backup, made
// once per process.
#pragma once

#include <memory>

#include "BenchFiles.h"
#include "document/Document.h"

namespace svdbench {

// A document of the full-size backup sixteen times over (40,960 records of
// each kind).
inline std::shared_ptr<document::Document> largeDocument() {
    static const std::shared_ptr<document::Document> document = [] {
        auto made = std::make_shared<document::Document>();
        made->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(repeatedFullSizeFile(16)));
        return made;
    }();
    return document;
}

}  // namespace svdbench
