/*
 * Finds out what one file holds and gathers its facts and problems in a single FileReport. The
 * first bytes decide the kind, and the kind picks the checker that runs; the extension counts only
 * where the content is unknown, and at the end for finding a name that contradicts the content.
 * The checkers share one open FileInput and append to the same report, so problems of the content
 * stand before those of the name. An exception on the way replaces the whole report with a single
 * problem.
 */
#include "xwmaconv/check/CheckFile.h"

#include <array>
#include <exception>
#include <string_view>

#include "checkreport/ProblemCode.h"
#include "fuzformat/FuzLayout.h"
#include "platform/Utf8Path.h"
#include "xwmaconv/check/CheckAudio.h"
#include "xwmaconv/check/CheckWav.h"
#include "xwmaconv/check/CheckXwma.h"
#include "xwmaconv/container/FileInput.h"
#include "xwmaconv/container/RiffBytes.h"

namespace tembrix::xwmaconv {
namespace {

// Ignores case by setting bit 0x20, so 'W' (0x57) becomes 'w' (0x77), while '.' (0x2E) has the bit
// already. `extension` must therefore be given in lower case, with its dot.
bool hasExtension(const std::filesystem::path& file, std::string_view extension) {
    const std::string name = platform::utf8FromPath(file.filename());
    // Without this test a name shorter than the extension would make the subtraction below wrap
    // around and substr throw.
    if (name.size() < extension.size()) return false;
    const auto tail = std::string_view(name).substr(name.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if ((tail[i] | 0x20) != extension[i]) return false;
    return true;
}

std::string kindOfContent(const container::FileInput& file) {
    std::array<std::uint8_t, 12> start{};
    if (!file.readAt(0, start.data(), std::min<std::size_t>(start.size(), file.size()))) return {};
    // Four bytes are enough here, so a FUZ file cut off inside its header still counts as one and
    // checkFuz reports the fault.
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
    // Only as many bytes as the file has are passed on, so a file shorter than the header is not
    // judged by the zeros that fill the rest.
    const auto layout = fuzformat::locateBlocks(std::span(header.data(), leading), file.size());
    if (layout.fault.empty()) {
        report.lipBytes = layout.lipSize;
        if (layout.lipSize == 0) report.notes.emplace_back(checkreport::problem::kLipEmpty);
        checkXwmaAt(file, layout.xwmOffset(), report);
    } else if (layout.fault.find("LIP length") != std::string::npos) {
        // The fault is told apart by its text alone: if the words "LIP length" changed there, this
        // case would be reported as a bad header.
        report.problems.emplace_back(checkreport::problem::kFuzLipPastEnd);
    } else {
        report.problems.emplace_back(checkreport::problem::kFuzBadHeader);
    }
}

// A name whose extension promises other content than the file holds, where a command that the
// extension calls for would refuse the file or misread it.
void addNameProblems(const std::filesystem::path& path, checkreport::FileReport& report) {
    namespace problem = checkreport::problem;
    const bool namedFuz = hasExtension(path, ".fuz");
    if (report.kind == "fuz" && !namedFuz) report.problems.emplace_back(problem::kFuzMisnamed);
    if (report.kind == "xwma" && namedFuz) report.problems.emplace_back(problem::kFuzHoldsXwma);
    if (report.kind == "wav" && namedFuz) report.problems.emplace_back(problem::kFuzHoldsWav);
    if (report.kind == "xwma" && hasExtension(path, ".wav"))
        report.problems.emplace_back(problem::kWavHoldsXwma);
    if (report.kind == "wav" && hasExtension(path, ".xwm"))
        report.problems.emplace_back(problem::kXwmHoldsPcm);
}

// What the name's extension calls for when the content is no RIFF or FUZ file: a damaged
// header of the kind it names, a LIP file, or audio of another format.
void checkUnknownContent(const std::filesystem::path& path, const container::FileInput& file,
                         checkreport::FileReport& report) {
    if (hasExtension(path, ".fuz")) {
        report.problems.emplace_back(checkreport::problem::kFuzBadHeader);
    } else if (hasExtension(path, ".xwm")) {
        report.problems.emplace_back(checkreport::problem::kXwmBadHeader);
    } else if (hasExtension(path, ".wav")) {
        report.problems.emplace_back(checkreport::problem::kWavBadHeader);
    } else if (hasExtension(path, ".lip")) {
        report.kind = "lip";
        report.lipBytes = file.size();
        if (file.size() == 0) report.notes.emplace_back(checkreport::problem::kLipEmpty);
    } else {
        // The whole file counts as payload, since nothing here has told where its audio starts.
        checkAudio(path, static_cast<std::uint64_t>(file.size()), report);
        // The kind stays empty for a file with a problem, so the report does not call it audio.
        if (report.problems.empty()) report.kind = "audio";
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
        if (report.kind == "wav") checkWav(path, file, report);
        if (report.kind.empty()) checkUnknownContent(path, file, report);
        addNameProblems(path, report);
    } catch (const std::exception&) {
        // Facts and problems gathered before the exception are dropped, as they may be incomplete.
        report = checkreport::FileReport{};
        report.problems.emplace_back(checkreport::problem::kUnreadable);
    }
    return report;
}

}  // namespace tembrix::xwmaconv
