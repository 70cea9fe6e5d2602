/*
 * Names each run's tool file after its payload, process and run number, and later reads the
 * process id back out of such names to delete the files of ended processes. Building and parsing
 * must keep to the same pattern, or leftover files are no longer recognised.
 */
#include "ToolFileName.h"

#include <atomic>
#include <charconv>
#include <string_view>

#include "platform/ProcessIdentity.h"

namespace tembrix::batch {
namespace {

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a name that toolFileNameForRun gave for this payload, or 0.
unsigned long creatorOf(const ToolPayload& payload, std::string_view name) {
    const std::string prefix = std::string(payload.hiddenFileName) + "-";
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    const auto dash = name.find('-');
    // After the prefix, "412-3" gives 412, while "412" or "412-3.bak" gives 0, so that files with
    // merely similar names are left alone.
    if (dash == std::string_view::npos || !isNumber(name.substr(0, dash)) ||
        !isNumber(name.substr(dash + 1)))
        return 0;
    // Stays 0 when the digits do not fit the type, and such a file is then kept.
    unsigned long id = 0;
    std::from_chars(name.data(), name.data() + dash, id);
    return id;
}

}  // namespace

std::string toolFileNameForRun(const ToolPayload& payload) {
    // Atomic, so that runs started on different threads get different numbers; the first is 1.
    static std::atomic<unsigned> runs{0};
    return std::string(payload.hiddenFileName) + "-" +
           std::to_string(platform::currentProcessId()) + "-" + std::to_string(++runs);
}

void removeStaleToolFiles(const ToolPayload& payload, const std::filesystem::path& directory) {
    std::error_code error;
    // A directory that cannot be opened makes the loop empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const unsigned long creator = creatorOf(payload, entry.path().filename().string());
        if (creator != 0 && !platform::processIsRunning(creator))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace tembrix::batch
