/*
 * Checks the command-line parser, its usage text, JSON text writing and the progress line by
 * comparing real results with expected ones. Most parser tests run a table of argument lists
 * through one small helper and look at the returned options or at the error string filled in on
 * refusal. Messages go through a process-wide text lookup, which is set to English before the
 * tests run; the Chinese test clears it and puts it back, so the other tests depend on that
 * restore. The command tests take their names from the batch command table, so a new command is
 * covered by them as soon as it is in that table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "EnglishLookup.h"
#include "batch/FolderBatchCommand.h"
#include "batch/TextLookup.h"
#include "cli/JsonText.h"
#include "cli/ProgressLine.h"
#include "cli/ScriptOptions.h"
#include "platform/EncodedSurrogate.h"

namespace tembrix::cli {
namespace {

using testing::englishLookup;

// The texts as an English console shows them; a test of the Chinese ones takes the lookup out.
class EnglishTexts : public ::testing::Environment {
  public:
    // GoogleTest calls this after static initialisation and before the first test, so tests can
    // compare English messages without setting up the lookup themselves.
    void SetUp() override { batch::setTextLookup(&englishLookup); }
};
// Registration has to happen before the tests start, and initialising a namespace-scope variable
// does that without a custom main. GoogleTest takes ownership of the environment, so it must not
// be deleted here.
const auto* const kEnglishTexts = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

std::optional<ScriptOptions> parsed(const std::vector<std::string>& arguments, std::string& error) {
    return parseScriptOptions(arguments, error);
}

TEST(ScriptOptions, EveryNamedCommandOfTheTableIsReachableAndListed) {
    const std::string usage = usageText();
    // A row without a script name would make the size comparison below meaningless, so the test
    // stops here.
    for (const auto& row : batch::folderBatchCommands()) ASSERT_NE(row.scriptName, nullptr);
    const auto commands = batch::scriptCommands();
    EXPECT_EQ(commands.size(), batch::folderBatchCommands().size());
    for (const auto* command : commands) {
        std::string error;
        const auto options = parsed({command->scriptName, "/voice"}, error);
        ASSERT_TRUE(options) << error;
        // Compares pointers, not names: the parser must hand back the very table entry that
        // scriptCommands lists, not a copy.
        EXPECT_EQ(options->command, command);
        // The two spaces before and the one after tie the match to a command's own entry, so a
        // name that merely occurs inside a longer one or in a sentence does not count.
        EXPECT_NE(usage.find(std::string("  ") + command->scriptName + " "), std::string::npos)
            << command->scriptName;
        EXPECT_NE(usage.find(batch::translate(batch::kCommandTextContext, command->scriptHelp)),
                  std::string::npos)
            << command->scriptName;
    }
}

TEST(ScriptOptions, OptionsGoAnywhere) {
    std::string error;
    // The command and the folder are found by their order among the arguments that are neither
    // options nor option values, so here --json comes before the command and -r between the two.
    const auto options = parsed(
        {"--json", "wav-to-xwm", "-r", "/voice", "-b", "48000", "--jobs", "3", "--yes"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_STREQ(options->command->scriptName, "wav-to-xwm");
    EXPECT_EQ(options->folder, "/voice");
    EXPECT_TRUE(options->recursive);
    EXPECT_TRUE(options->json);
    EXPECT_TRUE(options->yes);
    EXPECT_EQ(options->bitRate, 48000);
    EXPECT_EQ(options->jobs, 3u);
    // The -18 starts with a dash but is still read as the value of --loudness, not as an option.
    // The switches that were not given must stay off.
    const auto voice = parsed({"audio-to-fuz", "/voice", "--no-mono", "--loudness", "-18"}, error);
    ASSERT_TRUE(voice) << error;
    EXPECT_EQ(voice->mono, false);
    EXPECT_EQ(voice->loudnessTarget, -18);
    EXPECT_FALSE(voice->limit);
    EXPECT_FALSE(voice->trimPad);
    EXPECT_FALSE(voice->denoise);
    const auto ready = parsed(
        {"audio-to-xwm", "/voice", "--trim", "0.1", "--denoise", "--limit", "--loudness", "-16"},
        error);
    ASSERT_TRUE(ready) << error;
    // The pad is typed as a fraction but held as a whole number a thousand times larger: 0.1
    // becomes 100.
    EXPECT_EQ(ready->trimPad, 100);
    EXPECT_TRUE(ready->limit);
    EXPECT_TRUE(ready->denoise);
    // After a bare -- an argument that starts with a dash is an ordinary one, which is how a
    // folder named -folder can be given.
    const auto dashed = parsed({"check", "--", "-folder"}, error);
    ASSERT_TRUE(dashed) << error;
    EXPECT_EQ(dashed->folder, "-folder");
}

TEST(ScriptOptions, UsageErrorsSayWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{}, "no command given"},
        {{"convert", "/v"}, "unknown command 'convert'"},
        {{"check"}, "no folder given"},
        {{"check", "/v", "/w"}, "too many arguments"},
        {{"check", "/v", "--fast"}, "unknown option '--fast'"},
        {{"wav-to-xwm", "/v", "-b"}, "option -b needs a value"},
        {{"wav-to-xwm", "/v", "-b", "44100"}, "bit rate '44100' is not one of"},
        {{"check", "/v", "-j", "0"}, "jobs '0' is not a whole number above 0"},
        {{"check", "/v", "--jobs", "many"}, "jobs 'many'"},
        {{"audio-to-fuz", "/v", "--loudness", "-20"}, "loudness '-20' is not one of"},
        {{"audio-to-fuz", "/v", "--trim", "0.3"}, "pad '0.3' is not one of 0.1, 0.25, 0.5"},
        {{"audio-to-fuz", "/v", "--trim"}, "option --trim needs a value"},
        {{"audio-to-fuz", "/v", "--limit"}, "--limit needs --loudness"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parsed(c.arguments, error));
        // rfind with position 0 can match only at the start, so this is a prefix test. The table
        // can then leave out the tail of a message, such as the list of accepted bit rates.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
    std::string error;
    EXPECT_TRUE(parsed({"check", "/v", "--help"}, error)->showHelp);
}

// Every option on every command: taken where it has an effect, refused with a usage error that
// names the commands that take it everywhere else.
TEST(ScriptOptions, AnOptionIsTakenOnlyByTheCommandsItHasAnEffectOn) {
    const std::set<std::string> audio{"audio-to-fuz", "audio-to-xwm"};
    const std::set<std::string> encoding{"wav-to-xwm", "audio-to-fuz", "audio-to-xwm"};
    // These sets are written by hand, unlike the two below that are filled from the command table.
    // A new command that takes --jobs has to be added here, or its rows fail.
    const std::set<std::string> tools{"unpack",       "xwm-to-wav",   "pack", "wav-to-xwm",
                                      "audio-to-fuz", "audio-to-xwm", "check"};
    std::set<std::string> every, asking;
    for (const auto* command : batch::scriptCommands()) every.insert(command->scriptName);
    asking = every;
    asking.erase("check");
    const struct {
        std::vector<std::string> option;
        std::set<std::string> takenBy;
    } cases[] = {
        {{"-r"}, every},
        {{"--recursive"}, every},
        {{"--json"}, every},
        {{"-b", "48000"}, encoding},
        {{"--bitrate=48000"}, encoding},
        {{"-j", "2"}, tools},
        {{"--jobs=2"}, tools},
        {{"--yes"}, asking},
        {{"--mono"}, audio},
        {{"--no-mono"}, audio},
        {{"--loudness", "-16"}, audio},
        {{"--loudness", "-16", "--limit"}, audio},
        {{"--trim", "0.25"}, audio},
        {{"--denoise"}, audio},
    };
    for (const auto& c : cases) {
        // Built by walking the command table rather than the set, because the message is compared
        // whole and a std::set would give the names in alphabetical order.
        std::string names;
        for (const auto* command : batch::scriptCommands()) {
            if (c.takenBy.contains(command->scriptName))
                names += (names.empty() ? "" : ", ") + std::string(command->scriptName);
        }
        for (const auto* command : batch::scriptCommands()) {
            SCOPED_TRACE(std::string(command->scriptName) + " " + c.option.front());
            std::vector<std::string> arguments{command->scriptName, "/voice"};
            arguments.insert(arguments.end(), c.option.begin(), c.option.end());
            std::string error;
            const auto options = parsed(arguments, error);
            if (c.takenBy.contains(command->scriptName)) {
                EXPECT_TRUE(options) << error;
                continue;
            }
            EXPECT_FALSE(options);
            // The refusal names the option as typed, without its value: --bitrate=48000 is cut at
            // index 9 to --bitrate. With no equals sign find returns npos and substr keeps the
            // whole text, so -j stays -j. In a row with two options the first is the one reported.
            const std::string spelling = c.option.front().substr(0, c.option.front().find('='));
            EXPECT_EQ(error, "option " + spelling + " has no effect on " + command->scriptName +
                                 "; the commands that take it: " + names);
        }
    }
}

TEST(ScriptOptions, AValueFollowsItsOptionOrStandsAfterAnEqualsSign) {
    // The equals form belongs to long names only, so -j=2 is an unknown option. An empty value
    // after the sign still counts as given: --bitrate= fails the check of the value, not the check
    // for a missing one.
    const struct {
        std::vector<std::string> arguments;
        const char* error;  // null where the line is taken
    } cases[] = {
        {{"audio-to-fuz", "/v", "--bitrate=48000", "--jobs=3", "--loudness=-16", "--trim=0.25"},
         nullptr},
        {{"audio-to-fuz", "/v", "--loudness=-16", "--limit"}, nullptr},
        {{"audio-to-fuz", "/v", "--bitrate="}, "bit rate '' is not one of"},
        {{"audio-to-fuz", "/v", "--bitrate=44100"}, "bit rate '44100' is not one of"},
        {{"audio-to-fuz", "/v", "--loudness=-20"}, "loudness '-20' is not one of"},
        {{"audio-to-fuz", "/v", "--trim=0.3"}, "pad '0.3' is not one of"},
        {{"check", "/v", "--json=yes"}, "option --json takes no value"},
        {{"audio-to-fuz", "/v", "--mono=1"}, "option --mono takes no value"},
        {{"check", "/v", "--fast=1"}, "unknown option '--fast=1'"},
        {{"check", "/v", "-j=2"}, "unknown option '-j=2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        std::string error;
        const auto options = parsed(c.arguments, error);
        if (c.error == nullptr) {
            ASSERT_TRUE(options) << error;
            continue;
        }
        EXPECT_FALSE(options);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    // The accepted rows above show only that the line is taken; this one shows that values after
    // an equals sign are stored just as separate ones are.
    const auto options = parsed(
        {"audio-to-xwm", "/v", "--bitrate=48000", "--jobs=3", "--loudness=-18", "--trim=0.1"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->bitRate, 48000);
    EXPECT_EQ(options->jobs, 3u);
    EXPECT_EQ(options->loudnessTarget, -18);
    EXPECT_EQ(options->trimPad, 100);
}

// A Chinese console reads the usage errors and the help in Chinese: no English sentence left,
// only the command and option names, which are the same in both.
TEST(ScriptOptions, AChineseConsoleReadsTheUsageAndItsErrorsInChinese) {
    // With no lookup installed the texts come out in Chinese.
    batch::setTextLookup(nullptr);
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{}, "没有给出命令"},
        {{"convert", "/v"}, "未知命令“convert”"},
        {{"check", "/v", "--mono"},
         "选项 --mono 对 check 不起作用；接受它的命令：audio-to-fuz、audio-to-xwm"},
        {{"wav-to-xwm", "/v", "--bitrate=1"},
         "比特率“1”不是 20000, 32000, 48000, 64000, 96000, 160000, 192000 之一"},
        {{"check", "/v", "--json=1"}, "选项 --json 不带值"},
        {{"audio-to-fuz", "/v", "--limit"}, "--limit 需要 --loudness"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parsed(c.arguments, error));
        // Compared whole, not by prefix, so an English remainder at the end of a message would
        // fail.
        EXPECT_EQ(error, c.reason);
    }
    const std::string usage = usageText();
    for (const char* english : {"Usage", "Options", "search the", "bit rate", "default", "print"})
        EXPECT_EQ(usage.find(english), std::string::npos) << english << " in\n" << usage;
    EXPECT_NE(usage.find("-b, --bitrate N"), std::string::npos) << usage;
    // The lookup is shared by the whole process, so later tests would see Chinese without this.
    // The checks above are all EXPECT, which do not leave the test on failure, so this line is
    // still reached.
    batch::setTextLookup(&englishLookup);
}

TEST(JsonText, EscapesAndKeepsEveryLineValid) {
    EXPECT_EQ(jsonString("a \"b\" \\ c\n\t\x01"), R"("a \"b\" \\ c\n\t\u0001")");
    EXPECT_EQ(jsonNumber(std::nullopt), "null");
    EXPECT_EQ(jsonNumber(1.25), "1.25");
}

// Two names that differ only in bytes that are no UTF-8 must stay two names, each of whose
// bytes a reader can have back (Python: os.fsencode of the decoded string).
TEST(JsonText, KeepsTheBytesOfANameThatIsNoUtf8Recoverable) {
    // Asks the platform layer at run time whether it treats these three bytes, U+D800 in UTF-8
    // style, as an encoded surrogate. The answer picks which expected column applies.
    const bool windowsText = platform::encodedSurrogateAt("\xED\xA0\x80", 0).has_value();
    const struct {
        const char* name;
        const char* text;
        const char* json;
        const char* windowsJson;  // where the text carries a Windows name's lone surrogate
    } cases[] = {
        {"UTF-8 as it is", "台词/line😀.xwm", "\"台词/line😀.xwm\"", nullptr},
        {"one byte", "a\xFF.mp3", R"("a\udcff.mp3")", nullptr},
        {"another byte", "a\xFE.mp3", R"("a\udcfe.mp3")", nullptr},
        {"the lowest and a Latin-1 name",
         "\x80"
         "caf\xE9",
         R"("\udc80caf\udce9")", nullptr},
        {"overlong form", "b\xC0\xAF", R"("b\udcc0\udcaf")", nullptr},
        {"sequence cut short", "\xE4\xB8", R"("\udce4\udcb8")", nullptr},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R"("\udcf4\udc90\udc80\udc80")", nullptr},
        {"surrogate bytes", "a\xED\xA0\x80.lip", R"("a\udced\udca0\udc80.lip")",
         R"("a\ud800.lip")"},
        {"a trailing surrogate", "\xED\xBF\xBF", R"("\udced\udcbf\udcbf")", R"("\udfff")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jsonString(c.text), windowsText && c.windowsJson ? c.windowsJson : c.json);
    }
}

TEST(ProgressLine, ShowsCountFileAndTimeLeftWithinTheWidth) {
    EXPECT_EQ(progressLine(0, 10, "a.xwm", ""), "[0/10] a.xwm");
    // An empty name or an empty time drops out together with its comma, so no separator is left
    // hanging.
    EXPECT_EQ(progressLine(0, 2, "", "剩余时间：正在估算"), "[0/2] 剩余时间：正在估算");
    EXPECT_EQ(progressLine(5, 10, "a.xwm", "Time left: about 1 min 5 s"),
              "[5/10] a.xwm, Time left: about 1 min 5 s");
    const std::string longName = std::string(100, 'x') + "台词.xwm";
    // The width of 40 counts characters, not bytes: 6 for the count and its space, 3 dots, 2 for
    // the comma and space and 10 for the time leave 19 for the name. Its end is kept, 13 x's and
    // the 6 characters of 台词.xwm, so the extension stays visible.
    const std::string line = progressLine(1, 2, longName, "剩余时间：约 1 秒", 40);
    EXPECT_EQ(line, "[1/2] ..." + std::string(13, 'x') + "台词.xwm, 剩余时间：约 1 秒");
}

}  // namespace
}  // namespace tembrix::cli
