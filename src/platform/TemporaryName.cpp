#include "platform/TemporaryName.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ProcessIdentity.h"
#include "platform/Utf8Path.h"

namespace tembrix::platform {
namespace {

constexpr int kNameAttempts = 16;

// The process id and a count of the names it drew, spread over the letters: unique within a
// process and between processes running at once, for one system call (the id, asked each
// time so that a forked child draws names of its own). A name that an ended process left
// behind is stepped over by the next count. A random source per name (RDSEED) cost most of a
// short tool run once several ran at once.
std::string randomSuffix() {
    static std::atomic<std::uint32_t> drawn{0};
    std::uint64_t value =
        std::uint64_t{currentProcessId()} << 32 | drawn.fetch_add(1, std::memory_order_relaxed);
    // splitmix64's finaliser: neighbouring counts and process ids look nothing alike.
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9U;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebU;
    value ^= value >> 31;
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = kAlphabet[value % (sizeof(kAlphabet) - 1)];
        value /= sizeof(kAlphabet) - 1;
    }
    return suffix;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    using NativeString = std::filesystem::path::string_type;
    static constexpr std::size_t kNameMax = 255;
    // The name says whose it is, so that a later run can tell one a dead process left.
    const std::string suffix =
        ".tembrix-" + std::to_string(currentProcessId()) + "-" + randomSuffix() + ".tmp";
    NativeString name(1, '.');
    name += target.filename().native().substr(0, kNameMax - 1 - suffix.size());
    name.append(suffix.begin(), suffix.end());
    return target.parent_path() / name;
}

std::optional<unsigned long> temporaryOwner(const std::filesystem::path& name) {
    const std::string text = utf8FromPath(name.filename());
    static constexpr std::string_view kMark = ".tembrix-";
    static constexpr std::string_view kEnd = ".tmp";
    const auto mark = text.rfind(kMark);
    if (text.empty() || text[0] != '.' || mark == std::string::npos || mark == 0 ||
        !text.ends_with(kEnd))
        return std::nullopt;
    const std::string rest =
        text.substr(mark + kMark.size(), text.size() - mark - kMark.size() - kEnd.size());
    const auto dash = rest.find('-');
    const bool digits = dash != std::string::npos && dash > 0 && dash <= 10 &&
                        std::all_of(rest.begin(), rest.begin() + dash,
                                    [](unsigned char c) { return std::isdigit(c); });
    const bool random = rest.size() == dash + 9 &&
                        std::all_of(rest.begin() + dash + 1, rest.end(), [](unsigned char c) {
                            return std::isdigit(c) || std::islower(c);
                        });
    if (!digits || !random) return std::nullopt;
    return std::stoul(rest.substr(0, dash));
}

std::error_code createUnderFreshName(
    const std::filesystem::path& target,
    const std::function<std::error_code(const std::filesystem::path&)>& create,
    std::filesystem::path& created) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        auto candidate = temporaryPathFor(target);
        const auto error = create(candidate);
        if (!error) {
            created = std::move(candidate);
            return {};
        }
        if (error != std::errc::file_exists) return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

}  // namespace tembrix::platform
