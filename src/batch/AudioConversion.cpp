/*
 * Runs the audio commands: turns the user's choices into tool options, converts one input at a
 * time and reports how the audio came out. audioToFuz and audioToXwm share this code and differ
 * only in a flag for the output kind. begin makes an AudioRun, whose prepare must come before
 * workOn, since it matches the inputs with each other and with their LIP files. workOn then
 * settles name clashes, calls the tool and takes the readings from its notes into the outcome.
 * summary words the gathered readings with the help of the options that prepare copied into the
 * facts.
 */
#include "AudioConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "batch/AudioLines.h"
#include "batch/BatchSummary.h"
#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"
#include "batch/TextLookup.h"
#include "batch/ToolStart.h"
#include "batch/UserChoices.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// Writes one decimal and a sign even on positive numbers, as in +3.0. Callers that want a bare
// amount drop the first character with substr(1), which suits only values that are not negative.
std::string formattedDb(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

// How far below the target a line stayed, held back by the peak limit; 0 where it reached it.
double shortfall(const LoudnessChange& change, int target) {
    // With a target of -16, a line measured at -30 and raised by 10 ends at -20 and is 4 short;
    // one that ends above the target counts as 0.
    return std::max(0.0, target - (change.measured + change.gain));
}

// The tolerance within which a line counts as at the target.
constexpr double kReachedWithin = 0.5;

// How many lines reached the target, the smallest and largest gain, and how many the peak
// limit held back and by how much at most.
std::string loudnessLines(const RunFacts& facts) {
    const auto& lines = facts.result.loudness;
    // Without lines there is nothing to say, and minmax below must not be given an empty range.
    if (!facts.loudnessTarget || lines.empty()) return {};
    std::size_t reached = 0;
    double mostShort = 0;
    for (const auto& line : lines) {
        const double shortBy = shortfall(line.change, *facts.loudnessTarget);
        reached += shortBy <= kReachedWithin ? 1 : 0;
        mostShort = std::max(mostShort, shortBy);
    }
    // Picks the lines by gain alone. The sign stays in the text, since a range may run from -2.5
    // to +6.0.
    const auto [least, most] =
        std::ranges::minmax(lines, {}, [](const LoudnessLine& line) { return line.change.gain; });
    std::string text = "\n";
    text.append(fillIn(translate("BatchRun",
                                 "响度均衡（目标 %1 LUFS）：%2 条语音达到目标（相差"
                                 "不超过 0.5 LU），增益从 %3 dB 到 %4 dB。"),
                       {std::to_string(*facts.loudnessTarget), std::to_string(reached),
                        formattedDb(least.change.gain), formattedDb(most.change.gain)}));
    // Some line is more than 0.5 short here, so mostShort is positive and can lose its sign. The
    // wording depends on the limiter: without it the peak limit is named as the cause, with it
    // only the remaining gap is told.
    if (reached < lines.size() && !facts.limit)
        text.append("\n").append(
            fillIn(translate("BatchRun",
                             "%1 条语音受 -1 dBFS 峰值上限所限，没有达到目标，最多差 "
                             "%2 LU；详情列出每条语音的响度和增益。"),
                   {std::to_string(lines.size() - reached), formattedDb(mostShort).substr(1)}));
    if (reached < lines.size() && facts.limit)
        text.append("\n").append(
            fillIn(translate("BatchRun",
                             "%1 条语音经过限幅后仍没有达到目标，最多差 %2 LU；详情列出每条"
                             "语音的响度和增益。"),
                   {std::to_string(lines.size() - reached), formattedDb(mostShort).substr(1)}));
    return text;
}

std::string formattedSeconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// How many lines had silence cut and how much in all, and how many were padded.
std::string trimLines(const RunFacts& facts) {
    const auto& lines = facts.result.trimmed;
    if (!facts.trimPad || lines.empty()) return {};
    std::size_t cut = 0;
    std::size_t padded = 0;
    double removed = 0;
    for (const auto& line : lines) {
        cut += line.change < 0 ? 1 : 0;
        padded += line.change > 0 ? 1 : 0;
        // Only negative changes count: -1.2 adds 1.2 to the total and +0.3 adds nothing, so
        // padding does not offset the silence removed.
        removed -= std::min(line.change, 0.0);
    }
    std::string text = "\n";
    return text.append(fillIn(translate("BatchRun",
                                        "静音修剪（首尾各留 %1 秒）：%2 条语音去掉了多余的静音，"
                                        "共 %3 秒；%4 条语音补足了静音。"),
                              {padSeconds(*facts.trimPad), std::to_string(cut),
                               formattedSeconds(removed), std::to_string(padded)}));
}

// How many lines the limiter lowered, by how much at most, and the highest true peak left.
std::string limiterLines(const RunFacts& facts) {
    const auto& lines = facts.result.limited;
    if (!facts.limit || lines.empty()) return {};
    std::size_t worked = 0;
    double most = 0;
    // Starts below every finite peak, because peaks in dB are often negative and a start of 0
    // would hide them. The list is not empty here, so a line's value replaces it.
    double highest = -HUGE_VAL;
    for (const auto& line : lines) {
        // A line with a reduction of 0 is not counted as lowered, yet its true peak still takes
        // part in the highest.
        worked += line.change.reduction > 0 ? 1 : 0;
        most = std::max(most, line.change.reduction);
        highest = std::max(highest, line.change.truePeak);
    }
    std::string text = "\n";
    return text.append(
        fillIn(translate("BatchRun",
                         "限幅器压低了 %1 条语音的峰值，最多 %2 dB；解码后的真峰值"
                         "最高 %3 dBTP。"),
               {std::to_string(worked), formattedDb(most).substr(1), formattedDb(highest)}));
}

// Needs facts.loudnessTarget to be set, which audioPart checks before calling. The shortfall is
// added only past the tolerance that loudnessLines counts with, so details and totals agree.
std::string loudnessDetail(const RunFacts& facts, const LoudnessChange& change) {
    std::string text = fillIn(translate("BatchRun", "响度 %1 LUFS，增益 %2 dB"),
                              {formattedDb(change.measured), formattedDb(change.gain)});
    const double shortBy = shortfall(change, *facts.loudnessTarget);
    if (shortBy > kReachedWithin)
        text += fillIn(translate("BatchRun", "，受峰值上限所限，比目标低 %1 LU"),
                       {formattedDb(shortBy).substr(1)});
    return text;
}

// What the audio lines add to the closing message: the lines packed without a .lip, and how
// the loudness came out, counted in the text and named in the details.
SummaryPart audioPart(const RunFacts& facts) {
    // Each sentence brings its own line break in front, so one that is left out leaves no blank
    // line. Details are added subject by subject, so one input can appear several times.
    SummaryPart part;
    const PoolResult& result = facts.result;
    if (!result.packedWithoutLip.empty())
        part.lines.append("\n").append(
            fillIn(translate("BatchRun", "%1 条语音没有 .lip，以空的 LIP 块打包。"),
                   {std::to_string(result.packedWithoutLip.size())}));
    if (!result.left.empty())
        part.lines.append("\n").append(
            fillIn(translate("BatchRun", "%1 个输入有同名的更好来源，未转换，都列在详情中。"),
                   {std::to_string(result.left.size())}));
    part.lines.append(loudnessLines(facts));
    part.lines.append(trimLines(facts));
    part.lines.append(limiterLines(facts));
    for (const auto& aside : result.left) part.details.push_back({aside.index, aside.error});
    for (const auto index : result.packedWithoutLip)
        part.details.push_back({index, translate("BatchRun", "没有 .lip，以空的 LIP 块打包")});
    if (facts.loudnessTarget)
        for (const auto& line : result.loudness)
            part.details.push_back({line.index, loudnessDetail(facts, line.change)});
    // trimPad needs no check here: workOn records a trim change only where the option is on, and
    // prepare copies that same option into the facts.
    for (const auto& line : result.trimmed)
        part.details.push_back(
            {line.index, fillIn(translate("BatchRun", "首尾静音修剪为 %1 秒，长度变化 %2 秒"),
                                {padSeconds(*facts.trimPad), formattedDb(line.change)})});
    for (const auto& line : result.limited)
        part.details.push_back(
            {line.index, fillIn(translate("BatchRun", "限幅器压低峰值最多 %1 dB，真峰值 %2 dBTP"),
                                {formattedDb(line.change.reduction).substr(1),
                                 formattedDb(line.change.truePeak)})});
    return part;
}

// One run of an audio command: every line is paired with its LIP file, and made from the best
// of the inputs that share its name, before any is converted.
class AudioRun : public ConversionRun {
  public:
    // Keeps a reference to the kind, which must outlive the run. The choices are read once, so
    // every line of the run is converted with the same options.
    AudioRun(const AudioConversion& kind, const WorkSetting& setting)
        : ConversionRun(kind, setting), kind_(kind), options_(audioOptions(setting.choices)) {}

    void prepare(RunFacts& facts, const platform::BatchProgress& progress) override {
        // The base's step goes first, as the matching below reads the entries from the facts.
        ConversionRun::prepare(facts, progress);
        facts.loudnessTarget = options_.loudnessTarget;
        facts.limit = options_.limit;
        facts.trimPad = options_.trimPad;
        // Built here because it needs the whole list of inputs. LIP files are searched for only
        // when they are to be packed. The rank is asked for only where inputs share a name, and
        // the callback is not kept once the object is built.
        lines_.emplace(facts.entries,
                       kind_.intoFuz() ? lipFilesFor(facts.folder, facts.includeSubfolders,
                                                     [&] { return progress.cancelRequested(); })
                                       : platform::FoundFiles(facts.folder),
                       [&](std::size_t index) { return sourceRank(facts.entries.path(index)); });
    }

    FileOutcome workOn(const RunFacts& facts, std::size_t index, const std::filesystem::path& entry,
                       const platform::BatchProgress& progress) const override {
        // Needs prepare to have filled lines_. The left flag keeps this outcome out of the
        // failures, because the pool's record tests it before the error.
        if (const auto better = lines_->leftAsideFor(index))
            return {.error = fillIn(translate("BatchRun", "未转换：同名的 %1 是更好的来源"),
                                    {shownPath(facts.entries.path(*better), facts.folder)}),
                    .left = true};
        // Holds only for inputs tied for the best rank. Each names the next of them: with three,
        // the first names the second, the second the third and the third the first.
        if (const auto namesake = lines_->clashesWith(index))
            return {fillIn(translate("BatchRun", "与 %1 同名，两个都未转换"),
                           {shownPath(facts.entries.path(*namesake), facts.folder)})};
        if (const auto lips = lines_->lipClash(index); lips && kind_.intoFuz())
            return {lipClashReason(*lips, facts.folder)};
        if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
        // A copy, since the LIP file differs from line to line while options_ serves the whole
        // run.
        AudioOptions options = options_;
        const auto lip = lines_->lipFor(index);
        if (lip) options.lip = platform::utf8FromPath(*lip);
        const std::string entryPath = platform::utf8FromPath(entry);
        FileOutcome outcome = convert(kind_.arguments(entryPath, options), entryPath, progress);
        // A conversion that failed or was stopped gives no readings, so it does not enter the
        // loudness, trim or limiter totals.
        if (outcome.failed() || outcome.stopped) return outcome;
        // Clashing LIP files have already returned above, so a missing path here means that none
        // was found.
        outcome.packedWithoutLip = kind_.intoFuz() && !lip;
        if (options.loudnessTarget) outcome.loudness = takeLoudnessChange(outcome.notes);
        if (options.trimPad) outcome.trimChange = takeTrimChange(outcome.notes);
        if (options.limit) outcome.limiter = takeLimiterChange(outcome.notes);
        return outcome;
    }

    platform::Message summary(const RunFacts& facts) const override {
        return batchSummary(facts, audioPart(facts));
    }

  private:
    const AudioConversion& kind_;
    AudioOptions options_;
    std::optional<AudioLines> lines_;
};

// What each file holds, the tool tells from its bytes.
constexpr std::string_view kAudioExtensions[] = {".wav",  ".xwm",  ".mp3", ".ogg", ".oga",
                                                 ".opus", ".flac", ".m4a", ".mp4", ".aac"};

}  // namespace

std::span<const std::string_view> audioExtensions() {
    return kAudioExtensions;
}

std::vector<std::string_view> AudioConversion::searchedExtensions(std::string_view) const {
    return {std::begin(kAudioExtensions), std::end(kAudioExtensions)};
}

std::string AudioConversion::filesSearched(std::string_view) const {
    return translate("BatchRun", "音频");
}

std::unique_ptr<RunOfWork> AudioConversion::begin(const WorkSetting& setting) const {
    return std::make_unique<AudioRun>(*this, setting);
}

// audioOptions sets no LIP file, so arguments made this way have no -l; workOn uses the other
// overload, with the line's own file filled in.
ToolArguments AudioConversion::arguments(const std::string& entryPath,
                                         const UserChoices& choices) const {
    return arguments(entryPath, audioOptions(choices));
}

// Must hold at least one name, as arguments takes the first without checking.
std::vector<std::string> AudioConversion::outputs(const std::string& entryPath) const {
    return {withExtension(entryPath, intoFuz_ ? "fuz" : "xwm")};
}

ToolArguments AudioConversion::arguments(const std::string& entryPath,
                                         const AudioOptions& options) const {
    // With mono on, a target of -16 and a LIP file, x.wav made into x.fuz gets the options -b, the
    // rate, -m, -n, -16, -l and the paths x.lip, x.wav, x.fuz.
    ToolArguments arguments{{"-b", std::to_string(options.bitRate)}, {}};
    if (options.mono) arguments.options.push_back("-m");
    if (options.loudnessTarget)
        arguments.options.insert(arguments.options.end(),
                                 {"-n", std::to_string(*options.loudnessTarget)});
    if (options.loudnessTarget && options.limit) arguments.options.push_back("--limit");
    if (options.trimPad)
        arguments.options.insert(arguments.options.end(), {"--trim", padSeconds(*options.trimPad)});
    if (options.denoise) arguments.options.push_back("--denoise");
    // Stays last among the options: the value of -l is the first of the paths, so an option pushed
    // after it would come between the two.
    if (intoFuz_ && options.lip) {
        // Its path comes first among the paths, which are quoted on Windows.
        arguments.options.push_back("-l");
        arguments.paths.push_back(*options.lip);
    }
    arguments.paths.push_back(entryPath);
    arguments.paths.push_back(outputs(entryPath).front());
    return arguments;
}

// The limiter is tied to even loudness: with limitPeaks on but evenLoudness off, limit stays false
// and the summary has no limiter sentence. lip stays empty for workOn to fill.
AudioOptions audioOptions(const UserChoices& choices) {
    AudioOptions options{choices.bitRate(), choices.mono()};
    if (choices.evenLoudness()) options.loudnessTarget = choices.loudnessTarget();
    options.limit = choices.evenLoudness() && choices.limitPeaks();
    if (choices.trimSilence()) options.trimPad = choices.trimPad();
    options.denoise = choices.reduceNoise();
    return options;
}

// A static local is built on the first call and lives until the program ends, so the reference an
// AudioRun keeps to it stays valid.
const AudioConversion& audioToFuz() {
    static const AudioConversion kind(true);
    return kind;
}

const AudioConversion& audioToXwm() {
    static const AudioConversion kind(false);
    return kind;
}

}  // namespace tembrix::batch
