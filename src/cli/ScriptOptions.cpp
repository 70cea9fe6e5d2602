/*
 * Reads the command line of the console program into ScriptOptions and writes its help text. One
 * table, kOptionRules, drives both: it holds each option's spellings, its value, the commands it
 * fits and its help. Parsing takes the arguments from left to right, applying options at once and
 * setting aside the other words. The rules that join several arguments, such as whether an option
 * fits the command, are checked only after the last argument, so options may stand before, between
 * or after the command and the folder.
 */
#include "cli/ScriptOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "batch/KindsOfWork.h"
#include "batch/TextLookup.h"
#include "batch/UserChoices.h"
#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"

namespace tembrix::cli {
namespace {

using batch::FolderBatchCommand;

// The commands an option has an effect on, read off the kind of work each row names, so that
// a row added to the table takes the options its kind reads.
bool everyCommand(const FolderBatchCommand&) {
    return true;
}
// Kinds of work are told apart by address, so each of these functions must return a reference to
// the same object on every call.
bool convertsAudio(const FolderBatchCommand& command) {
    return &command.work == &batch::audioToFuz() || &command.work == &batch::audioToXwm();
}
bool encodes(const FolderBatchCommand& command) {
    return convertsAudio(command) || &command.work == &batch::wavEncoding();
}
bool startsTools(const FolderBatchCommand& command) {
    return command.payload.has_value();
}
// Deleting asks first, and converting asks where earlier outputs would be replaced for good;
// only the check never asks.
bool mayAsk(const FolderBatchCommand& command) {
    return !command.checks();
}

enum class Option { Recursive, BitRate, Jobs, Json, Yes, Mono, Loudness, Limit, Trim, Denoise };

// One row of the option table. The parser looks up the spelling and the value, misfit asks `fits`,
// and the help prints the rest, so a new row appears in all three; it also needs its case in
// applySwitch or readValue to have an effect.
struct OptionRule {
    Option option;
    std::array<const char*, 2> spellings;  // the second one, where there is one, or null
    const char* valueName;                 // null for an option that takes no value
    bool (*fits)(const FolderBatchCommand&);
    const char* help;  // ConsoleRun; %1 stands for the list of bit rates
};

// Every option, in the order of the help.
constexpr OptionRule kOptionRules[] = {
    {Option::Recursive,
     {"-r", "--recursive"},
     nullptr,
     everyCommand,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun", "同时搜索子文件夹")},
    {Option::BitRate,
     {"-b", "--bitrate"},
     "N",
     encodes,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun", "wav-to-xwm 和两个音频命令的比特率：\n%1")},
    {Option::Jobs,
     {"-j", "--jobs"},
     "N",
     startsTools,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun", "同时运行的工具进程数（默认：每个处理器核心一个）")},
    {Option::Json,
     {"--json", nullptr},
     nullptr,
     everyCommand,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "标准输出改为 JSON Lines：每个文件一个对象，最后是一个汇总对象")},
    {Option::Yes,
     {"--yes", nullptr},
     nullptr,
     mayAsk,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "删除前不再询问，没有回收站时替换已有输出也不再询问；\n"
                            "没有终端时，这些操作需要它")},
    {Option::Mono,
     {"--mono", "--no-mono"},
     nullptr,
     convertsAudio,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "audio-to-fuz 和 audio-to-xwm：混合为单声道（默认）或保留各声道")},
    {Option::Loudness,
     {"--loudness", nullptr},
     "LUFS",
     convertsAudio,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "audio-to-fuz 和 audio-to-xwm：把每句台词调到 -23、-18 或\n"
                            "-16 LUFS，采样峰值不超过 -1 dBFS")},
    {Option::Limit,
     {"--limit", nullptr},
     nullptr,
     convertsAudio,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "与 --loudness 一起使用：前瞻限幅器压低峰值，使每句台词都达到\n"
                            "目标响度，真峰值不超过 -1 dBTP")},
    {Option::Trim,
     {"--trim", nullptr},
     "SECONDS",
     convertsAudio,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun",
                            "audio-to-fuz 和 audio-to-xwm：把每句台词前后的静音裁剪或补足到\n"
                            "0.1、0.25 或 0.5 秒")},
    {Option::Denoise,
     {"--denoise", nullptr},
     nullptr,
     convertsAudio,
     TEMBRIX_TRANSLATE_NOOP("ConsoleRun", "audio-to-fuz 和 audio-to-xwm：降低背景噪声")},
};

// Spellings must match in full: neither a shortened --rec nor joined short options are found. The
// pointer goes into a constant table and stays valid for the whole run, so GivenOption can keep
// it.
const OptionRule* ruleFor(std::string_view spelling) {
    for (const auto& rule : kOptionRules) {
        for (const char* name : rule.spellings)
            if (name != nullptr && spelling == name) return &rule;
    }
    return nullptr;
}

// Takes decimal digits only. A sign, a blank or an empty text is refused by from_chars, as is a
// number too large for unsigned.
std::optional<unsigned> number(std::string_view text) {
    unsigned value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end must be checked too: 8x would otherwise pass as 8.
    if (status != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Stores the reason and returns the empty result, so that each refusal in parseScriptOptions is a
// single return.
std::optional<ScriptOptions> failWith(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// The bit rates the program takes, as the help and the usage errors list them, the default
// marked where `markDefault` asks for it.
std::string bitRateList(bool markDefault) {
    std::string list;
    for (const int rate : batch::UserChoices::kBitRates) {
        list += (list.empty() ? "" : ", ") + std::to_string(rate);
        if (markDefault && rate == batch::UserChoices::kDefaultBitRate)
            list += batch::translate("ConsoleRun", "（默认）");
    }
    return list;
}

bool validBitRate(unsigned rate) {
    const auto& rates = batch::UserChoices::kBitRates;
    return std::find(rates.begin(), rates.end(), static_cast<int>(rate)) != rates.end();
}

// Reads a signed number, unlike number(), because the targets are negative. The text must be used
// up entirely, so -18 is taken, while -18.0 stops at the point and is refused. The option is set
// only once the value has been found in the list.
std::string readLoudness(const std::string& text, ScriptOptions& options) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto& targets = batch::UserChoices::kLoudnessTargets;
    if (status != std::errc{} || end != text.data() + text.size() ||
        std::find(targets.begin(), targets.end(), value) == targets.end())
        return batch::fillIn(batch::translate("ConsoleRun", "响度“%1”不是 -23、-18、-16 之一"),
                             {text});
    options.loudnessTarget = value;
    return {};
}

// A pad of the dialog's list, written in seconds ("0.25").
std::string readTrimPad(const std::string& text, ScriptOptions& options) {
    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = status == std::errc{} && end == text.data() + text.size();
    for (const int ms : batch::UserChoices::kTrimPads) {
        // The pads are kept in milliseconds: 0.25 * 1000 is compared with 250. Fractions such as
        // 0.1 have no exact binary form, hence the small tolerance instead of an equality. Other
        // spellings of the same value, such as 0.250, pass too.
        if (number && std::fabs(value * 1000 - ms) < 1e-6) {
            options.trimPad = ms;
            return {};
        }
    }
    return batch::fillIn(batch::translate("ConsoleRun", "留白“%1”不是 0.1、0.25、0.5 之一"),
                         {text});
}

// Reads the value `text` of an option that takes one; an empty reason when it is fine.
std::string readValue(Option option, const std::string& text, ScriptOptions& options) {
    // Loudness and trim go first because their values carry a sign or a fraction, which number()
    // refuses.
    if (option == Option::Loudness) return readLoudness(text, options);
    if (option == Option::Trim) return readTrimPad(text, options);
    const auto value = number(text);
    if (option == Option::BitRate) {
        if (!value || !validBitRate(*value))
            return batch::fillIn(batch::translate("ConsoleRun", "比特率“%1”不是 %2 之一"),
                                 {text, bitRateList(false)});
        options.bitRate = static_cast<int>(*value);
    } else {
        // What is left here is the number of jobs, the only other option in the table that takes a
        // value. A new option with a value needs its own branch above, or it would set the jobs.
        if (!value || *value == 0)
            return batch::fillIn(batch::translate("ConsoleRun", "任务数“%1”不是大于 0 的整数"),
                                 {text});
        options.jobs = *value;
    }
    return {};
}

// Handles the options without a value; applyOption sends the others to readValue, so the default
// case has nothing to do.
void applySwitch(Option option, std::string_view spelling, ScriptOptions& options) {
    switch (option) {
        case Option::Recursive:
            options.recursive = true;
            break;
        case Option::Json:
            options.json = true;
            break;
        case Option::Yes:
            options.yes = true;
            break;
        case Option::Mono:
            // Both spellings share one rule, so the one that was written decides. When both are
            // given, the later one wins.
            options.mono = spelling == "--mono";
            break;
        case Option::Limit:
            options.limit = true;
            break;
        case Option::Denoise:
            options.denoise = true;
            break;
        default:
            break;
    }
}

// An option as it was written, with the rule it follows.
struct GivenOption {
    // Kept as the user wrote it, so a message names -r and not --recursive when -r was typed.
    std::string spelling;
    const OptionRule* rule;
};

// Applies the option at `i`, written `--name value` or `--name=value`; an empty reason when it
// is fine.
std::string applyOption(std::span<const std::string> arguments, std::size_t& i,
                        ScriptOptions& options, std::vector<GivenOption>& given) {
    const std::string& argument = arguments[i];
    // Only the long form can carry its value after an equals sign. --jobs=4 splits at position 6
    // into --jobs and 4, while -j=4 is looked up whole and is therefore unknown.
    const auto equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string spelling = argument.substr(0, equals);
    const OptionRule* rule = ruleFor(spelling);
    if (rule == nullptr)
        return batch::fillIn(batch::translate("ConsoleRun", "未知选项“%1”"), {argument});
    // Recorded so that misfit can judge it once the command is known.
    given.push_back({spelling, rule});
    if (rule->valueName == nullptr) {
        // Even an empty value is refused here, so --json= is an error and not the same as --json.
        if (equals != std::string::npos)
            return batch::fillIn(batch::translate("ConsoleRun", "选项 %1 不带值"), {spelling});
        applySwitch(rule->option, spelling, options);
        return {};
    }
    // An equals sign with nothing after it hands on an empty text, which the reading of the value
    // refuses.
    if (equals != std::string::npos)
        return readValue(rule->option, argument.substr(equals + 1), options);
    if (i + 1 == arguments.size())
        return batch::fillIn(batch::translate("ConsoleRun", "选项 %1 需要一个值"), {spelling});
    // Moves the caller's `i` past the value, so that the loop does not read it again. The next
    // argument is taken whatever it looks like; that is what lets --loudness -18 work although -18
    // begins with a dash.
    return readValue(rule->option, arguments[++i], options);
}

// The script names of the commands an option has an effect on, as a list for the reader.
std::string commandsTaking(const OptionRule& rule) {
    // Built from the same `fits` test that refused the option, so the message and the check agree
    // when commands are added.
    std::string list;
    for (const auto* command : batch::scriptCommands()) {
        if (!rule.fits(*command)) continue;
        if (!list.empty()) list += batch::translate("ConsoleRun", "、");
        list += command->scriptName;
    }
    return list;
}

// The reason to refuse an option that has no effect on `command`; empty when all fit.
std::string misfit(const FolderBatchCommand& command, const std::vector<GivenOption>& given) {
    // Reports the first option that does not fit, in the order they were written.
    for (const auto& option : given) {
        if (!option.rule->fits(command))
            return batch::fillIn(
                batch::translate("ConsoleRun", "选项 %1 对 %2 不起作用；接受它的命令：%3"),
                {option.spelling, command.scriptName, commandsTaking(*option.rule)});
    }
    return {};
}

// Where an option's help begins on its line, after two blanks and the option itself.
constexpr std::size_t kHelpColumn = 20;

// "-b, --bitrate N" and the like, padded to the column where the help begins.
std::string optionColumn(const std::string& usage) {
    constexpr std::size_t kWidth = kHelpColumn - 2;
    std::string column(2, ' ');
    // A usage of 18 bytes or more still gets one blank, so it never runs into its help. "-b,
    // --bitrate N" has 15 and gets 3, which with the two leading blanks makes 20.
    column.append(usage).append(usage.size() < kWidth ? kWidth - usage.size() : 1, ' ');
    return column;
}

// A help text whose lines after the first stand under the first one's start.
std::string indentedHelp(const std::string& help) {
    std::string text;
    for (const char c : help) {
        text += c;
        // Indents after each line break inside the text; the final one is added after the loop, so
        // the next option starts at the left edge.
        if (c == '\n') text += std::string(kHelpColumn, ' ');
    }
    return text + "\n";
}

}  // namespace

// Returns the options, or nothing with the reason in `error`, which is left untouched on success.
// When `showHelp` is set, the command and the folder have not been filled in, so the caller must
// look at it first.
std::optional<ScriptOptions> parseScriptOptions(std::span<const std::string> arguments,
                                                std::string& error) {
    ScriptOptions options;
    std::vector<std::string> words;
    std::vector<GivenOption> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help ends the reading at once, whatever follows, even with no command given. An error
        // further left has already been returned by then: an unknown option before -h is still
        // refused.
        if (!optionsEnded && platform::isHelpSwitch(argument)) {
            options.showHelp = true;
            // Returned ahead of the checks after the loop, which would refuse a line that has no
            // command or folder.
            return options;
        } else if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            // An empty argument and a lone dash count as words too, since an option needs at least
            // one character after its dash.
            words.push_back(argument);
        } else if (argument == "--") {
            // From here on everything is a word, so a folder whose name begins with a dash can be
            // given: -- clean-up -old has the words clean-up and -old.
            optionsEnded = true;
        } else if (auto reason = applyOption(arguments, i, options, given); !reason.empty()) {
            return failWith(error, reason);
        }
    }
    if (words.empty()) return failWith(error, batch::translate("ConsoleRun", "没有给出命令"));
    options.command = batch::commandForScriptName(words[0]);
    if (options.command == nullptr)
        return failWith(error,
                        batch::fillIn(batch::translate("ConsoleRun", "未知命令“%1”"), {words[0]}));
    // Comes before the test of --limit, so that a command which does not take --limit is told so,
    // rather than asked to add --loudness.
    if (auto reason = misfit(*options.command, given); !reason.empty())
        return failWith(error, reason);
    // Tested after the loop because the two options may come in either order.
    if (options.limit && !options.loudnessTarget)
        return failWith(error, batch::translate("ConsoleRun", "--limit 需要 --loudness"));
    if (words.size() < 2) return failWith(error, batch::translate("ConsoleRun", "没有给出文件夹"));
    if (words.size() > 2) return failWith(error, batch::translate("ConsoleRun", "参数太多"));
    options.folder = platform::pathFromUtf8(words[1]);
    return options;
}

// Lists the commands and options straight from the tables the parser uses, so a new row shows up
// here by itself.
std::string usageText() {
    std::string text =
        batch::translate("ConsoleRun",
                         "用法：tembrix-cli <命令> <文件夹> [选项]\n"
                         "对文件夹中每个相符的文件运行一个命令，与 Tembrix 的按钮相同。\n"
                         "\n"
                         "命令：\n");
    for (const auto* command : batch::scriptCommands()) {
        std::string name = command->scriptName;
        // Pads short names to 12 and never cuts a longer one: wav-to-xwm gets two blanks,
        // audio-to-fuz none.
        name.resize(std::max<std::size_t>(name.size(), 12), ' ');
        text.append("  ").append(name).append("  ");
        text.append(batch::translate(batch::kCommandTextContext, command->scriptHelp)).append("\n");
    }
    text.append("\n").append(
        batch::translate("ConsoleRun", "选项（写作“--选项 值”或“--选项=值”）：\n"));
    for (const auto& rule : kOptionRules) {
        std::string usage = rule.spellings[0];
        if (rule.spellings[1] != nullptr) usage.append(", ").append(rule.spellings[1]);
        if (rule.valueName != nullptr) usage.append(" ").append(rule.valueName);
        // Every help text is offered the list of bit rates, but only the one for --bitrate has a
        // %1 to take it. It is filled in before the indenting, so the list lines up as well.
        text += optionColumn(usage) +
                indentedHelp(
                    batch::fillIn(batch::translate("ConsoleRun", rule.help), {bitRateList(true)}));
    }
    // The help switch is no row of the table, as the parser tests for it before looking up
    // options, so its line is written here by hand.
    text +=
        optionColumn("-h, --help") + batch::translate("ConsoleRun", "显示本帮助") + "\n\n" +
        batch::translate("ConsoleRun",
                         "进度写到标准错误，汇总写到标准输出。\n"
                         "退出状态：0 全部完成（什么也没找到时也是），1 有文件失败、检查发现问题\n"
                         "或标准输出无法写入，2 用法错误或被拒绝，130 被中断。\n");
    return text;
}

}  // namespace tembrix::cli
