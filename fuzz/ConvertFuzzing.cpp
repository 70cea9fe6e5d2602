/*
 * Turns fuzz bytes into a RIFF file, converts it with xwmaconv and aborts if the exit status, the
 * folder's contents and the output don't agree. The runs of a process share one temporary folder
 * with fixed file names, so each run must remove its output for the next one's checks to hold.
 */
#include "ConvertFuzzing.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "xwmaconv/CommandLine.h"
#include "xwmaconv/ConvertFile.h"

namespace tembrix::fuzzing {
namespace {

// Long inputs only repeat what short ones reach and slow every run down.
constexpr std::size_t kMaxInput = 16 * 1024;

const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::string name = "/tmp/xwmaconv-fuzz-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        return std::filesystem::path(name);
    }();
    // Registered after path is built, so at exit the handler runs before path is destroyed.
    static const bool cleanup = std::atexit([] { std::filesystem::remove_all(folder()); });
    static_cast<void>(cleanup);
    return path;
}

// A complete RIFF file: its header announces exactly the bytes that follow.
bool isWholeRiffFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[8] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // Held in 64 bits, so adding the 8 header bytes can't wrap around.
    const std::uint64_t announced =
        header[4] | header[5] << 8 | header[6] << 16 | std::uint64_t{header[7]} << 24;
    return in && std::string_view(reinterpret_cast<char*>(header), 4) == "RIFF" &&
           announced + 8 == std::filesystem::file_size(file);
}

std::size_t entryCount() {
    const auto entries = std::filesystem::directory_iterator(folder());
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

}  // namespace

void fuzzConversion(const std::uint8_t* data, std::size_t size, std::string_view form) {
    // The name at offset 0 and the form at 8 are overwritten, which takes 12 bytes; the size field
    // between them stays as fuzzed.
    if (size < 12 || size > kMaxInput) return;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.replace(0, 4, "RIFF");
    bytes.replace(8, 4, form);
    xwmaconv::CommandLine line;
    line.input = folder() / "in";
    line.output = folder() / "out";
    std::ofstream(line.input, std::ios::binary | std::ios::trunc) << bytes;

    const int status = xwmaconv::convertFile(line);
    const bool wrote = std::filesystem::exists(*line.output);
    // Counting the entries also catches stray files left beside the input and output.
    if ((status == 0) != wrote || entryCount() != (wrote ? 2u : 1u)) std::abort();
    if (wrote && !isWholeRiffFile(*line.output)) std::abort();
    std::filesystem::remove(*line.output);
}

}  // namespace tembrix::fuzzing
