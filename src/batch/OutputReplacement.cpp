/*
 * Lets a tool write beside files that are already there and swaps the results in afterwards. The
 * constructor judges what stands at each output, chooses staging names and rewrites the arguments;
 * the caller starts the tool with those and hands its outcome to finish(), which restores the
 * names in the texts and puts the staged files in place. The destructor removes whatever staging
 * files remain. Staging names carry the process id, which is how runFileOwner and removeLeftFiles
 * tell the files of an ended run from those still in use.
 */
#include "OutputReplacement.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <string_view>
#include <vector>

#include "batch/TextLookup.h"
#include "platform/FileDeletion.h"
#include "platform/FolderListing.h"
#include "platform/ProcessIdentity.h"
#include "platform/ReadOnlyFile.h"
#include "platform/ReadablePath.h"
#include "platform/TemporaryName.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

namespace fs = std::filesystem;

// The trash is one place for every worker; one move at a time keeps its names apart.
std::mutex trashMutex;

std::string shownName(const fs::path& path) {
    return platform::readablePath(path.filename());
}

// Looks at the link itself, so a link whose file is gone still counts as there. So does a path
// whose state cannot be read, as not_found alone means no.
bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A name of this process's own, unique for the run, with the extension that tells the tool
// what to write.
fs::path stagingPath(const fs::path& target) {
    // Shared by all replacements in the process and atomic, since several workers may stage at
    // once. In process 4120 the first output "line1.xwm" is staged as ".tembrix-4120-1.xwm".
    static std::atomic<unsigned long> counter{0};
    const std::string name = ".tembrix-" + std::to_string(platform::currentProcessId()) + "-" +
                             std::to_string(++counter);
    // Staged in the target's own folder, so that the final rename need not leave it.
    return target.parent_path() / (platform::pathFromUtf8(name) += target.extension());
}

// The id of the process whose staging file `name` is, where it is one.
std::optional<unsigned long> stagingOwner(const std::string& name) {
    static constexpr std::string_view kMark = ".tembrix-";
    if (!name.starts_with(kMark)) return std::nullopt;
    // Gives the position after the digits that start at `from`, or `from` itself where there are
    // none; the checks below use that to reject an empty number.
    const auto digitsEnd = [&](std::size_t from) {
        std::size_t at = from;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) ++at;
        return at;
    };
    const std::size_t idEnd = digitsEnd(kMark.size());
    // The id needs one to ten digits and a dash after them.
    if (idEnd == kMark.size() || idEnd > kMark.size() + 10 || idEnd >= name.size() ||
        name[idEnd] != '-')
        return std::nullopt;
    const std::size_t countEnd = digitsEnd(idEnd + 1);
    // The count must end the name or be followed by a dot: ".tembrix-12-3.fuz" belongs to process
    // 12, while ".tembrix-12-3x.fuz" is taken for somebody's own file.
    if (countEnd == idEnd + 1 || (countEnd < name.size() && name[countEnd] != '.'))
        return std::nullopt;
    return std::stoul(name.substr(kMark.size(), idEnd - kMark.size()));
}

// What stands where an output goes.
enum class Earlier {
    None,
    Replaceable,   // a writable file, or a link to one: staged, then trashed or replaced
    ToolsToJudge,  // anything the tools refuse to write over, which they say in their words
};

Earlier earlierAt(const fs::path& output, const std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::symlink_status(output, error).type() == fs::file_type::not_found) return Earlier::None;
    // This follows links, unlike the check above: a link to a regular file passes, while a folder
    // or a link whose file is gone is left to the tool.
    if (fs::status(output, error).type() != fs::file_type::regular) return Earlier::ToolsToJudge;
    // Asks about the file a link leads to, since that file is the one to be replaced.
    if (platform::deletionRefusal(fs::canonical(output, error)) == std::errc::permission_denied)
        return Earlier::ToolsToJudge;
    // Compares the files rather than their names, so an output that is a link to an input, or
    // another spelling of it, is still recognised as that input.
    for (const auto& input : inputs)
        if (fs::equivalent(output, input, error)) return Earlier::ToolsToJudge;
    return Earlier::Replaceable;
}

// A file that cannot be opened or read counts as different, so the new file is put in place rather
// than dropped. Two empty files are equal, as the loop never runs.
bool sameBytes(const fs::path& one, const fs::path& other) {
    platform::ReadOnlyFile first;
    platform::ReadOnlyFile second;
    if (first.open(one) || second.open(other) || first.size() != second.size()) return false;
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<char> a(kPiece);
    std::vector<char> b(kPiece);
    for (std::int64_t offset = 0; offset < first.size();) {
        std::size_t gotA = 0;
        std::size_t gotB = 0;
        // A read of no bytes before the known size is reached, as when a file shrinks meanwhile,
        // must end the loop, or the offset would never advance.
        if (first.readAt(offset, a.data(), kPiece, gotA) ||
            second.readAt(offset, b.data(), kPiece, gotB) || gotA != gotB || gotA == 0 ||
            !std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(gotA), b.begin()))
            return false;
        offset += static_cast<std::int64_t>(gotA);
    }
    return true;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Goes on searching after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::optional<unsigned long> runFileOwner(const fs::path& name) {
    if (auto owner = platform::temporaryOwner(name)) return owner;
    return stagingOwner(platform::utf8FromPath(name.filename()));
}

void removeLeftFiles(const fs::path& folder) {
    // Collects the files first and deletes them after the listing, so the folder does not change
    // while it is being read.
    std::vector<fs::path> left;
    platform::listFolder(folder, true, [&](platform::NativeName name, bool isRealFolder) {
        const fs::path entry(name);
        const auto owner = runFileOwner(entry);
        // Files of a running process stay, which covers those that other workers of this same run
        // are still writing.
        if (owner && !isRealFolder && !platform::processIsRunning(*owner))
            left.push_back(folder / entry);
    });
    for (const auto& file : left) platform::deleteEntry(file);
}

bool replacesAFile(const std::vector<std::string>& outputs, const std::string& input,
                   const FolderSpellings& spellings) {
    const std::vector<fs::path> inputs{platform::pathFromUtf8(input)};
    // An output that the tool would refuse does not count, because nothing would be replaced
    // there.
    return std::ranges::any_of(outputs, [&](const std::string& output) {
        return earlierAt(spellings.onDisk(platform::pathFromUtf8(output)), inputs) ==
               Earlier::Replaceable;
    });
}

OutputReplacement::OutputReplacement(ToolArguments arguments, std::string input,
                                     std::vector<std::string> outputs, bool outputsFollowInput,
                                     const FolderSpellings& spellings)
    : arguments_(std::move(arguments)) {
    // Any argument path that is not an output counts as an input, such as the LIP file when
    // packing. Paths are compared as text here, so `outputs` must be spelled exactly as in the
    // arguments.
    std::vector<fs::path> inputs{platform::pathFromUtf8(input)};
    for (const auto& path : arguments_.paths)
        if (std::ranges::find(outputs, path) == outputs.end())
            inputs.push_back(platform::pathFromUtf8(path));
    std::vector<std::string> replaced;
    // Gathered before any return below, each folder once, so that finish() can clean up after a
    // stopped tool even where nothing was staged.
    for (const auto& output : outputs) {
        const fs::path folder = platform::pathFromUtf8(output).parent_path();
        if (std::ranges::find(outputFolders_, folder) == outputFolders_.end())
            outputFolders_.push_back(folder);
    }
    // Every output is judged before the first is staged. Returning here leaves the arguments as
    // given and written_ empty.
    for (const auto& output : outputs) {
        const Earlier earlier = earlierAt(spellings.onDisk(platform::pathFromUtf8(output)), inputs);
        // One output the tool refuses fails the whole line before anything is written.
        if (earlier == Earlier::ToolsToJudge) return;
        if (earlier == Earlier::Replaceable) replaced.push_back(output);
    }
    // One replaceable output is enough to stage the input, since a tool that names its outputs
    // after it can only be redirected for all of them together. With nothing to replace, the tool
    // writes straight to the final names.
    if (!replaced.empty() && outputsFollowInput) {
        stageInput(input, outputs, spellings);
    } else {
        for (const auto& output : replaced) {
            const fs::path named = platform::pathFromUtf8(output);
            const fs::path spelled = spellings.onDisk(named);
            std::error_code ignored;
            // Resolves a link to its file, so that the link survives and its file is what gets
            // replaced.
            const fs::path target = fs::canonical(spelled, ignored);
            outputs_.push_back({stagingPath(target), target, named, spelled});
            // The outputs come after the inputs.
            *std::ranges::find(arguments_.paths.rbegin(), arguments_.paths.rend(), output) =
                platform::utf8FromPath(outputs_.back().staging);
        }
    }
    if (refusal_) return;
    for (const auto& output : outputs) {
        const fs::path named = platform::pathFromUtf8(output);
        // An output with no earlier file is written under its own name, a staged one under its
        // staging name; finish() looks for exactly these paths.
        const auto staged = std::ranges::find(outputs_, named, &Staged::named);
        written_.push_back(staged == outputs_.end() ? named : staged->staging);
    }
}

// The tool names its outputs after its input, so the input goes in under a staging name,
// a second link to the same file where the file system has them, else a copy.
void OutputReplacement::stageInput(const std::string& input,
                                   const std::vector<std::string>& outputs,
                                   const FolderSpellings& spellings) {
    const fs::path entry = platform::pathFromUtf8(input);
    const fs::path staging = stagingPath(entry);
    std::error_code error;
    fs::create_hard_link(entry, staging, error);
    if (error) {
        error.clear();
        fs::copy_file(entry, staging, error);
    }
    if (error) {
        std::error_code ignored;
        // A copy that broke off may have left part of a file behind.
        fs::remove(staging, ignored);
        refusal_ = fillIn(translate("BatchRun", "无法在旁边准备替换 %1 的新文件：%2"),
                          {shownName(entry), error.message()});
        return;
    }
    // The input is never put in place, so its target is just itself; restoreNames needs the
    // staging path and the name.
    input_ = Staged{staging, entry, entry, entry};
    for (auto& path : arguments_.paths)
        if (path == input) path = platform::utf8FromPath(staging);
    // All outputs are staged here, even those with no earlier file, because their names follow the
    // staged input: ".tembrix-4120-1.fuz" unpacks to ".tembrix-4120-1.lip" and
    // ".tembrix-4120-1.xwm".
    for (const auto& output : outputs) {
        const fs::path named = platform::pathFromUtf8(output);
        const fs::path spelled = spellings.onDisk(named);
        std::error_code ignored;
        // canonical() needs an existing path, so an output that is not there yet keeps its name as
        // given.
        const fs::path target = isThere(spelled) ? fs::canonical(spelled, ignored) : named;
        outputs_.push_back(
            {fs::path(staging).replace_extension(named.extension()), target, named, spelled});
    }
}

// After a success the renamed files are gone from their staging names and removing them does
// nothing. What is left is the staged input, results equal to the earlier file, and the output of
// a failed run.
OutputReplacement::~OutputReplacement() {
    std::error_code ignored;
    if (input_) fs::remove(input_->staging, ignored);
    for (const auto& staged : outputs_) fs::remove(staged.staging, ignored);
}

// Must run before putInPlace, which may change the staging path that the tool's texts contain.
void OutputReplacement::restoreNames(std::string& text) const {
    if (input_)
        replaceAll(text, platform::utf8FromPath(input_->staging),
                   platform::utf8FromPath(input_->named));
    for (const auto& staged : outputs_)
        replaceAll(text, platform::utf8FromPath(staged.staging),
                   platform::utf8FromPath(staged.spelled));
}

std::optional<std::string> OutputReplacement::putInPlace(Staged& staged,
                                                         const ReplacementRule& rule,
                                                         FileOutcome& outcome) const {
    std::error_code error;
    const bool earlier = isThere(staged.target);
    // The earlier file stays and is not reported as replaced; the destructor removes the staged
    // twin.
    if (earlier && sameBytes(staged.staging, staged.target)) return std::nullopt;
    // A link's file may lie in another folder: the new file moves there first, so that a move
    // that cannot be made fails before the earlier file is touched.
    if (staged.staging.parent_path() != staged.target.parent_path()) {
        const fs::path beside = staged.target.parent_path() / staged.staging.filename();
        fs::rename(staged.staging, beside, error);
        if (error)
            return fillIn(translate("BatchRun", "新的 %1 无法放到位：%2"),
                          {shownName(staged.spelled), error.message()});
        // Records the new place, so that the destructor finds the file if a later step fails.
        staged.staging = beside;
    }
    // Read before the earlier file goes to the trash, since the new file takes over its
    // permissions.
    const auto permissions = fs::status(staged.target, error).permissions();
    if (earlier && rule.trash) {
        std::lock_guard lock(trashMutex);
        if (const std::string why = rule.trash->moveToTrash(staged.target); !why.empty())
            return fillIn(translate("BatchRun", "原有的 %1 无法移到回收站，未替换：%2"),
                          {shownName(staged.spelled), why});
    }
    if (!error) fs::permissions(staged.staging, permissions, error);
    // Permissions that could not be read or set do not hold up the replacement.
    error.clear();
    fs::rename(staged.staging, staged.target, error);
    if (error)
        return fillIn(translate("BatchRun", "新的 %1 无法放到位：%2"),
                      {shownName(staged.spelled), error.message()});
    if (earlier) outcome.replaced.push_back(staged.spelled);
    return std::nullopt;
}

void OutputReplacement::finish(FileOutcome& outcome, const ReplacementRule& rule) {
    // The tools write each file whole under its name or not at all: a tool stopped after it
    // wrote every one has done its line.
    if (outcome.stopped && !written_.empty() && std::ranges::all_of(written_, isThere))
        outcome.stopped = false;
    restoreNames(outcome.error);
    for (auto& note : outcome.notes) restoreNames(note);
    // A tool stopped midway may have had no time to remove what it was writing.
    if (outcome.stopped)
        for (const auto& folder : outputFolders_) removeLeftFiles(folder);
    if (outcome.failed() || outcome.stopped) return;
    // The first output that cannot be placed ends the loop; those placed before it stay.
    for (auto& staged : outputs_) {
        if (auto failure = putInPlace(staged, rule, outcome)) {
            outcome.error = std::move(*failure);
            return;
        }
    }
}

}  // namespace tembrix::batch
