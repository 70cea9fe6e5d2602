// Feeds arbitrary bytes to the container readers through a real file, as the tool meets them.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "fuzformat/FuzLayout.h"
#include "fuztool/FileReference.h"
#include "fuztool/FuzToolError.h"
#include "fuztool/Program.h"

namespace {

using tembrix::fuzformat::kHeaderSize;
using tembrix::fuztool::ByteArray;
using tembrix::fuztool::FileReference;
using tembrix::fuztool::FuzToolError;
using tembrix::fuztool::Program;

const FileReference& containerFile() {
    static const FileReference file("/tmp/fuz-reader-fuzz-" + std::to_string(::getpid()) + ".fuz",
                                    "FUZ");
    static const bool cleanup = std::atexit([] { ::unlink(containerFile().fullName().c_str()); });
    static_cast<void>(cleanup);
    return file;
}

// The format's own rule, restated independently of the reader.
bool isValidContainer(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderSize || std::memcmp(data, "FUZE\1\0\0\0", 8) != 0) return false;
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + 8, 4);
    const auto lipSize = static_cast<std::int32_t>(bits);
    return lipSize >= 0 && static_cast<std::size_t>(lipSize) <= size - kHeaderSize;
}

void expectBlock(const ByteArray& block, const std::uint8_t* expected) {
    const auto bytes = block.bytes();
    if (!std::equal(bytes.begin(), bytes.end(), expected)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& file = containerFile();
    std::ofstream(file.fullName(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto lip = Program::getLIP(file);
        const auto xwm = Program::getXWM(file);
        // A container that reads splits exactly into header, LIP block and XWM block.
        if (!isValidContainer(data, size) || kHeaderSize + lip.size() + xwm.size() != size)
            std::abort();
        expectBlock(lip, data + kHeaderSize);
        expectBlock(xwm, data + kHeaderSize + lip.size());
    } catch (const FuzToolError&) {
        // Rejected with a message: only a malformed container may be.
        if (isValidContainer(data, size)) std::abort();
    }
    return 0;
}
