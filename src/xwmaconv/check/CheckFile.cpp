#include "xwmaconv/check/CheckFile.h"

#include <array>
#include <exception>
#include <string_view>

#include "checkreport/ProblemCode.h"
#include "fuzformat/FuzLayout.h"
#include "platform/Utf8Path.h"
#include "xwmaconv/check/CheckWav.h"
#include "xwmaconv/check/CheckXwma.h"
#include "xwmaconv/container/FileInput.h"
#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv {
namespace {

bool hasExtension(const std::filesystem::path& file, std::string_view extension) {
    const std::string name = platform::utf8FromPath(file.filename());
    if (name.size() < extension.size()) return false;
    const auto tail = std::string_view(name).substr(name.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if ((tail[i] | 0x20) != extension[i]) return false;
    return true;
}

std::string kindOfContent(const container::FileInput& file) {
    std::array<std::uint8_t, 12> start{};
    if (!file.readAt(0, start.data(), std::min<std::size_t>(start.size(), file.size()))) return {};
    if (file.size() >= 4 && container::hasTag(start, 0, "FUZE")) return "fuz";
    if (file.size() < 12 || !container::hasTag(start, 0, "RIFF")) return {};
    if (container::hasTag(start, 8, "XWMA")) return "xwma";
    if (container::hasTag(start, 8, "WAVE")) return "wav";
    return {};
}

void checkFuz(container::FileInput& file, checkreport::FileReport& report) {
    std::array<unsigned char, fuzformat::kHeaderSize> header{};
    const auto leading = std::min<std::size_t>(header.size(), file.size());
    file.readAt(0, header.data(), leading);
    const auto layout = fuzformat::locateBlocks(std::span(header.data(), leading), file.size());
    if (layout.fault.empty()) {
        report.lipBytes = layout.lipSize;
        if (layout.lipSize == 0) report.notes.emplace_back(checkreport::problem::kLipEmpty);
        checkXwmaAt(file, layout.xwmOffset(), report);
    } else if (layout.fault.find("LIP length") != std::string::npos) {
        report.problems.emplace_back(checkreport::problem::kFuzLipPastEnd);
    } else {
        report.problems.emplace_back(checkreport::problem::kFuzBadHeader);
    }
}

// A name whose extension promises other content than the file holds.
void addNameProblems(const std::filesystem::path& path, checkreport::FileReport& report) {
    if (report.kind == "xwma" && hasExtension(path, ".wav"))
        report.problems.emplace_back(checkreport::problem::kWavHoldsXwma);
    if (report.kind == "wav" && hasExtension(path, ".xwm"))
        report.problems.emplace_back(checkreport::problem::kXwmHoldsPcm);
}

// What the name's extension calls for when the content is no known kind.
void checkUnknownContent(const std::filesystem::path& path, const container::FileInput& file,
                         checkreport::FileReport& report) {
    if (hasExtension(path, ".fuz")) {
        report.problems.emplace_back(checkreport::problem::kFuzBadHeader);
    } else if (hasExtension(path, ".xwm")) {
        report.problems.emplace_back(checkreport::problem::kXwmBadHeader);
    } else if (hasExtension(path, ".wav")) {
        report.problems.emplace_back(checkreport::problem::kWavBadHeader);
    } else {
        report.kind = "lip";
        report.lipBytes = file.size();
        if (file.size() == 0) report.notes.emplace_back(checkreport::problem::kLipEmpty);
    }
}

}  // namespace

checkreport::FileReport checkFile(const std::filesystem::path& path) {
    checkreport::FileReport report;
    try {
        container::FileInput file(path);
        report.kind = kindOfContent(file);
        if (report.kind == "fuz") checkFuz(file, report);
        if (report.kind == "xwma") checkXwmaAt(file, 0, report);
        if (report.kind == "wav") checkWav(file, report);
        if (report.kind.empty()) checkUnknownContent(path, file, report);
        addNameProblems(path, report);
    } catch (const std::exception&) {
        report = checkreport::FileReport{};
        report.problems.emplace_back(checkreport::problem::kUnreadable);
    }
    return report;
}

}  // namespace tembrix::xwmaconv
