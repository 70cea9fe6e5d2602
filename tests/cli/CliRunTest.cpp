// tembrix-cli as scripts run it: exit statuses, JSON Lines, deletes with and without --yes,
// progress at a terminal and elsewhere, and an interrupt in the middle of a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <chrono>
#include <cmath>
#include <fstream>
#include <set>
#include <thread>

#include "CliRun.h"
#include "DeepTree.h"
#include "TestFiles.h"
#include "TmpfsMount.h"

namespace tembrix::cli::testing {
namespace {

using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::toneWav;
using tembrix::testing::writeFile;

// Appends the low `count` bytes of `value`, least significant first, as RIFF files store numbers.
// For example 22050 is 0x5622, so with a count of 4 it becomes 22 56 00 00.
void putLittle(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// A PCM WAV file of a tone at 22050 Hz, the same in every channel.
std::string toneWave(double seconds, std::uint16_t bits = 16, std::uint16_t channels = 1) {
    // Half a second in 16-bit mono gives 11025 frames of 2 bytes, thus 22050 data bytes and a RIFF
    // size of 22086.
    const auto frames = static_cast<std::uint32_t>(22050 * seconds);
    const std::uint32_t frameBytes = channels * (bits / 8u);
    const std::uint32_t dataBytes = frames * frameBytes;
    std::string file = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file, so of the 44-byte header 36 bytes
    // are counted.
    putLittle(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    putLittle(file, 16, 4);
    // Format tag 1 stands for plain PCM.
    putLittle(file, 1, 2);
    putLittle(file, channels, 2);
    putLittle(file, 22050, 4);
    putLittle(file, 22050 * frameBytes, 4);
    putLittle(file, frameBytes, 2);
    putLittle(file, bits, 2);
    file += "data";
    putLittle(file, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The shift below scales the 16-bit value to wider samples, so a tone is equally loud in
        // either width: 8000 becomes 2048000 in 24 bits. It goes through an unsigned type because
        // half the samples are negative, and it needs `bits` to be 16 or more.
        const auto sample = static_cast<std::int32_t>(8000 * std::sin(i * 0.1));
        for (std::uint16_t channel = 0; channel < channels; ++channel)
            putLittle(file, static_cast<std::uint32_t>(sample) << (bits - 16), bits / 8);
    }
    return file;
}

// Parses JSON Lines, one object to a line. A line that does not parse fails the test but still
// adds an empty object, so the positions of the later ones hold.
std::vector<QJsonObject> jsonObjects(const std::string& lines) {
    std::vector<QJsonObject> objects;
    for (const QString& line : QString::fromStdString(lines).split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const auto document = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    return objects;
}

// Returned as a set so that a comparison catches a missing key as well as an unexpected one,
// whatever their order.
std::set<std::string> keysOf(const QJsonObject& object) {
    std::set<std::string> keys;
    for (const auto& key : object.keys()) keys.insert(key.toStdString());
    return keys;
}

// Keeps the order of the findings and checks on the way that each is a code with a text that is
// not empty. A value that is no array gives an empty list, so callers check the object's keys
// first.
std::vector<std::string> codesOf(const QJsonValue& findings) {
    std::vector<std::string> codes;
    for (const auto& finding : findings.toArray()) {
        EXPECT_EQ(keysOf(finding.toObject()), (std::set<std::string>{"code", "text"}));
        EXPECT_FALSE(finding.toObject()["text"].toString().isEmpty());
        codes.push_back(finding.toObject()["code"].toString().toStdString());
    }
    return codes;
}

// On Linux this is the name's raw bytes, even where they are not UTF-8; the test of such names
// compares against it.
std::string path(const std::filesystem::path& p) {
    return p.string();
}

// Each test gets fresh folders: `home` takes the trash, `voice` holds the files the commands work
// on.
class CliRunTest : public ::testing::Test {
  protected:
    TempFolder home;
    TempFolder voice;
};

// Steps through the statuses on one folder that grows as it goes: 0 for success, including nothing
// to do, 1 when a file failed or the check found a problem, 2 when the command could not be
// carried out as given. The steps depend on their order, since later ones use files that earlier
// ones made.
TEST_F(CliRunTest, ExitStatusFollowsTheOutcome) {
    const auto folder = path(voice.path());
    EXPECT_EQ(runCli({"xwm-to-wav", folder}, home.path()).exitStatus, 0) << "nothing found";
    writeFile(voice / "line.wav", toneWave(0.5));
    const auto encoded = runCli({"wav-to-xwm", folder, "-b", "48000"}, home.path());
    EXPECT_EQ(encoded.exitStatus, 0) << encoded.standardOutput << encoded.standardError;
    EXPECT_NE(encoded.standardOutput.find("1"), std::string::npos);
    // line.xwm from the encoding above would be reported for lacking its .lip, so the folder
    // passes the check once this file is there.
    writeFile(voice / "line.lip", "LIP");
    EXPECT_EQ(runCli({"check", folder}, home.path()).exitStatus, 0) << "a clean folder";
    writeFile(voice / "broken.xwm", "not audio");
    EXPECT_EQ(runCli({"xwm-to-wav", folder}, home.path()).exitStatus, 1) << "a file failed";
    // Taken away so that the next status 1 comes from the 24-bit WAV and not from this file.
    std::filesystem::remove(voice / "broken.xwm");
    writeFile(voice / "deep.wav", toneWave(0.1, 24));
    const auto checked = runCli({"check", folder}, home.path());
    EXPECT_EQ(checked.exitStatus, 1) << "the check found a problem";
    EXPECT_NE(checked.standardOutput.find("wav-not-pcm16"), std::string::npos)
        << checked.standardOutput;
    const auto usage = runCli({"convert", folder}, home.path());
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_NE(usage.standardError.find("unknown command 'convert'"), std::string::npos);
    EXPECT_EQ(usage.standardOutput, "");
    // A folder that does not exist gives the same status as a wrong command line.
    EXPECT_EQ(runCli({"check", path(voice / "gone")}, home.path()).exitStatus, 2);
    const auto help = runCli({"--help"}, home.path());
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.standardOutput.find("delete-lip"), std::string::npos);
}

// An option that would change nothing is refused before anything is written, in the user's
// language, and `--option=value` is taken as `--option value` is.
TEST_F(CliRunTest, AnOptionThatDoesNotFitTheCommandIsAUsageError) {
    writeFile(voice / "line.wav", toneWave(0.3));
    const auto folder = path(voice.path());
    // The three cases cover an option given as two words, the same option joined with an equals
    // sign, and an unknown command.
    const struct {
        const char* locale;
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {"C",
         {"wav-to-xwm", folder, "--loudness", "-16"},
         "tembrix-cli: option --loudness has no effect on wav-to-xwm; the commands that take it: "
         "audio-to-fuz, audio-to-xwm (tembrix-cli --help shows the usage)\n"},
        {"zh_CN.UTF-8",
         {"wav-to-xwm", folder, "--loudness=-16"},
         "tembrix-cli: 选项 --loudness 对 wav-to-xwm 不起作用；接受它的命令：audio-to-fuz、"
         "audio-to-xwm（tembrix-cli --help 显示用法）\n"},
        {"zh_CN.UTF-8",
         {"convert", folder},
         "tembrix-cli: 未知命令“convert”（tembrix-cli --help 显示用法）\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto run = runCli(c.arguments, home.path(), {.locale = c.locale});
        EXPECT_EQ(run.exitStatus, 2);
        // Compared whole, so that an extra line or a message in the wrong language fails too.
        EXPECT_EQ(run.standardError, c.reason);
        EXPECT_EQ(run.standardOutput, "");
    }
    EXPECT_FALSE(std::filesystem::exists(voice / "line.xwm"));
    // The joined form again, this time with an option that fits the command, which must be
    // accepted and not merely recognised for an error message.
    const auto encoded = runCli({"wav-to-xwm", folder, "--bitrate=48000"}, home.path());
    EXPECT_EQ(encoded.exitStatus, 0) << encoded.standardError;
    EXPECT_TRUE(std::filesystem::exists(voice / "line.xwm"));
}

// The texts are Chinese for a Chinese locale and English for any other.
TEST_F(CliRunTest, TheSummarySpeaksTheUsersLanguage) {
    writeFile(voice / "line.wav", toneWave(0.5));
    const auto folder = path(voice.path());
    const struct {
        const char* locale;
        const char* summary;
    } cases[] = {
        {"C", "Found 1 .wav file(s): 1 done, 0 failed."},
        {"en_GB.UTF-8", "Found 1 .wav file(s): 1 done, 0 failed."},
        {"zh_CN.UTF-8", "找到 1 个 .wav 文件：成功 1 个，失败 0 个。"},
    };
    // From the second case on, line.xwm of the run before is already there, and the same counts
    // are still expected. The summary is searched for within the output, as other text may stand
    // around it.
    for (const auto& c : cases) {
        const auto run = runCli({"wav-to-xwm", folder}, home.path(), {.locale = c.locale});
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_NE(run.standardOutput.find(c.summary), std::string::npos)
            << c.locale << ": " << run.standardOutput;
    }
}

// Words that may stand in a Chinese text: the names of files and formats, problem codes, units
// and the console's options. Everything else made of Latin letters is English left over.
std::vector<std::string> englishWordsIn(std::string text, const std::set<std::string>& names) {
    // Blanks the known names first. The set is sorted, so a folder path, which starts with a
    // slash, goes before file names that could cut it up. A stem goes before its full name:
    // "line.wav" turns into " .wav", whose rest is an allowed word. No name may be empty, as it
    // would match forever.
    for (const auto& name : names)
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), " ");
    static const std::set<std::string> allowed{
        "WAV",    "wav",  "xWMA", "XWMA", "xwm",     "XWM",  "RIFF", "MP3", "mp3",  "Ogg", "ogg",
        "Vorbis", "Opus", "FLAC", "flac", "MP4",     "M4A",  "AAC",  "PCM", "WMA",  "Pro", "LIP",
        "lip",    "FUZ",  "FUZE", "fuz",  "fmt",     "data", "dpds", "Hz",  "LUFS", "LU",  "dB",
        "dBFS",   "dBTP", "bit",  "GiB",  "tembrix", "cli",  "help", "yes", "json"};
    std::vector<std::string> left;
    std::string word;
    const auto endWord = [&] {
        // A problem code such as "xwm-bad-header" is fixed English, as in the JSON.
        const bool code = word.find('-') != std::string::npos;
        // A single letter is let through, such as the "r" of the option -r. A hyphen cannot begin
        // a word, so "--yes" is looked up as "yes".
        if (word.size() > 1 && !code && !allowed.contains(word)) left.push_back(word);
        word.clear();
    };
    // The bytes of a Chinese character in UTF-8 all lie outside ASCII and so end a word. Digits
    // and hyphens can continue a word but not begin one: "MP4" is kept whole, while a plain number
    // is passed over.
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (!word.empty() && (c == '-' || (c >= '0' && c <= '9'))))
            word += c;
        else
            endWord();
    }
    // A text that ends in a letter still has its last word pending.
    endWord();
    return left;
}

// Every command, run in Chinese over good files and damaged ones, says everything in Chinese:
// the summaries, their details, the tools' errors and notes, the questions at the console.
TEST_F(CliRunTest, AChineseRunOfEveryCommandLeavesNoEnglish) {
    {
        // Encoded in a folder of its own, so that neither master.wav nor master.xwm turns up among
        // the files under test. Its bytes serve twice: whole under a .fuz name without the
        // container, and cut to 40 bytes as a damaged .xwm.
        TempFolder source;
        writeFile(source / "master.wav", toneWave(0.5));
        ASSERT_EQ(runCli({"wav-to-xwm", path(source.path())}, home.path()).exitStatus, 0);
        const std::string xwm = readFile(source / "master.xwm");
        writeFile(voice / "bare.fuz", xwm);
        writeFile(voice / "short.xwm", xwm.substr(0, 40));
    }
    writeFile(voice / "line.wav", toneWave(0.3));
    writeFile(voice / "line.lip", "LIP");
    writeFile(voice / "stereo.wav", toneWave(0.3, 16, 2));
    writeFile(voice / "empty.wav", toneWav(1, 44100, 0));
    writeFile(voice / "slow.wav", toneWav(1, 1, 2));
    {
        // A stereo line cut one byte into its last frame, header and all.
        std::string cut = toneWave(0.3, 16, 2);
        // With the "data" tag at 36, the data size stands at 40; the RIFF size is at 4. Lowering
        // the first byte of a little-endian number subtracts one as long as that byte is not zero.
        // Here the sizes go from 26460 (0x675C) to 26459 and from 26496 (0x6780) to 26495, which
        // matches the byte dropped from the end.
        ASSERT_EQ(cut.substr(36, 4), "data");
        cut.pop_back();
        for (const std::size_t at : {std::size_t{4}, std::size_t{40}}) --cut[at];
        writeFile(voice / "cut.wav", cut);
    }
    writeFile(voice / "bad.mp3", "not audio at all");
    writeFile(voice / "lone.lip", "LIP");
    writeFile(voice / "twin.mp3", "not audio");
    writeFile(voice / "twin.ogg", "not audio");
    const auto folder = path(voice.path());
    std::set<std::string> names{folder};
    // The order matters. The conversions come first, and check runs both before and after them,
    // thus without and with their outputs. The deletes come last because they remove what the
    // others read.
    const char* commands[] = {"check",      "audio-to-xwm", "audio-to-fuz", "unpack",
                              "xwm-to-wav", "pack",         "wav-to-xwm",   "check",
                              "delete-fuz", "delete-wav",   "delete-xwm",   "delete-lip"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        // Gathered anew before each command, since the runs before it have added and removed
        // files.
        for (const auto& entry : std::filesystem::directory_iterator(voice.path())) {
            names.insert(entry.path().filename().string());
            names.insert(entry.path().stem().string());
        }
        names.insert(command);
        std::vector<std::string> arguments{command, folder};
        // Nobody is there to answer a question, so the deletes need --yes; check is run without
        // it.
        if (std::string_view(command) != "check") arguments.push_back("--yes");
        const auto run = runCli(arguments, home.path(), {.locale = "zh_CN.UTF-8"});
        // Damaged files may make a command end with 1. A 2 would mean that it was refused and its
        // usual texts were not produced.
        EXPECT_LE(run.exitStatus, 1) << run.standardError;
        const std::string said = run.standardOutput + run.standardError;
        EXPECT_EQ(englishWordsIn(said, names), std::vector<std::string>{}) << said;
    }
}

// A folder whose matches are all in sub-folders: the hint names the console's option, never a
// control of the window, in either language.
TEST_F(CliRunTest, TheHintForSubfoldersNamesTheConsolesOption) {
    // Without -r the search stays in the top folder and finds nothing. That is still status 0, and
    // it is what brings up the hint.
    std::filesystem::create_directory(voice / "sub");
    writeFile(voice / "sub" / "line.wav", toneWave(0.1));
    for (const char* locale : {"C", "zh_CN.UTF-8"}) {
        const auto run =
            runCli({"wav-to-xwm", path(voice.path())}, home.path(), {.locale = locale});
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_NE(run.standardOutput.find("-r"), std::string::npos) << run.standardOutput;
        for (const char* window : {"Include sub-folders", "包括子文件夹", "tick", "勾选"})
            EXPECT_EQ(run.standardOutput.find(window), std::string::npos) << run.standardOutput;
    }
}

// The first run makes a valid line.xwm, and its source is then removed. That leaves the conversion
// two inputs, one good and one broken; stray.lip matters to the check alone.
TEST_F(CliRunTest, JsonLinesHoldOneObjectPerFileAndTheSummary) {
    writeFile(voice / "line.wav", toneWave(0.3));
    ASSERT_EQ(runCli({"wav-to-xwm", path(voice.path())}, home.path()).exitStatus, 0);
    std::filesystem::remove(voice / "line.wav");
    writeFile(voice / "stray.lip", "LIP");
    writeFile(voice / "broken.xwm", "not audio");

    const auto converted = runCli({"xwm-to-wav", path(voice.path()), "--json"}, home.path());
    EXPECT_EQ(converted.exitStatus, 1);
    auto objects = jsonObjects(converted.standardOutput);
    ASSERT_EQ(objects.size(), 3u);
    std::map<std::string, QJsonObject> byName;
    // Looked up by name, so the order of the two file objects does not matter here; the summary
    // has to be the third.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(keysOf(objects[i]),
                  (std::set<std::string>{"file", "outcome", "reason", "replaced", "notes"}));
        byName[std::filesystem::path(objects[i]["file"].toString().toStdString()).filename()] =
            objects[i];
    }
    EXPECT_EQ(byName["line.xwm"]["outcome"].toString(), "done");
    EXPECT_TRUE(byName["line.xwm"]["reason"].isNull());
    EXPECT_EQ(byName["broken.xwm"]["outcome"].toString(), "failed");
    EXPECT_TRUE(byName["broken.xwm"]["reason"].isString());
    // The whole object is compared, so a count that is missing, extra or wrong fails the test.
    EXPECT_EQ(objects[2],
              QJsonDocument::fromJson(
                  R"({"found": 2, "done": 1, "failed": 1, "skipped": 0, "not_started": 0,
                      "left": 0, "replaced": 0, "unreadable_folders": 0})")
                  .object());

    const auto checked = runCli({"check", path(voice.path()), "--json"}, home.path());
    EXPECT_EQ(checked.exitStatus, 1);
    objects = jsonObjects(checked.standardOutput);
    // The conversion above wrote line.wav again, which makes four files and the summary.
    ASSERT_EQ(objects.size(), 5u);  // sorted: broken.xwm, line.wav, line.xwm, stray.lip
    const std::set<std::string> checkKeys{
        "file", "outcome", "reason",   "kind",      "codec",    "sample_rate", "channels",
        "bits", "seconds", "bit_rate", "lip_bytes", "problems", "notes",       "tool_notes"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(keysOf(objects[i]), checkKeys);
    // Two separate findings for one file: its contents are not xWMA, and no broken.lip lies beside
    // it.
    EXPECT_EQ(codesOf(objects[0]["problems"]),
              (std::vector<std::string>{"xwm-bad-header", "xwm-without-lip"}));
    const QJsonObject& wav = objects[1];
    EXPECT_EQ(wav["kind"].toString(), "wav");
    EXPECT_EQ(wav["bits"].toInt(), 16);
    // Null rather than 0 tells a file without lip data apart from one whose lip data is empty.
    EXPECT_TRUE(wav["lip_bytes"].isNull());
    EXPECT_EQ(codesOf(wav["problems"]), std::vector<std::string>{});
    const QJsonObject& xwm = objects[2];
    EXPECT_EQ(xwm["kind"].toString(), "xwma");
    EXPECT_EQ(xwm["codec"].toString(), "WMA v2");
    EXPECT_EQ(xwm["sample_rate"].toInt(), 22050);
    EXPECT_EQ(xwm["channels"].toInt(), 1);
    // The tone lasts 0.3 s; the lower bound leaves room for the codec not keeping the length to
    // the sample.
    EXPECT_GT(xwm["seconds"].toDouble(), 0.25);
    EXPECT_GT(xwm["bit_rate"].toInt(), 0);
    EXPECT_EQ(codesOf(xwm["problems"]), std::vector<std::string>{"xwm-without-lip"});
    EXPECT_EQ(codesOf(objects[3]["problems"]), std::vector<std::string>{"lip-without-audio"});
    EXPECT_EQ(objects[3]["lip_bytes"].toInt(), 3);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(objects[i]["tool_notes"], QJsonArray());
    EXPECT_EQ(keysOf(objects[4]),
              (std::set<std::string>{"found", "done", "failed", "skipped", "not_started",
                                     "with_problems", "unreadable_folders"}));
    // This counts files, not findings: broken.xwm has two codes, line.xwm and stray.lip one each,
    // which makes four findings in three files.
    EXPECT_EQ(objects[4]["with_problems"].toInt(), 3);
}

// The JSON tells what happened on disk: an earlier output each line replaced (whole paths, and
// their count), each line's loudness and gain, a file a delete kept, and a sub-folder the search
// could not read, which also makes the exit status 1.
TEST_F(CliRunTest, JsonTellsWhatEachRunDidOnDisk) {
    writeFile(voice / "line.wav", toneWave(0.6));
    ASSERT_EQ(runCli({"audio-to-fuz", path(voice.path())}, home.path()).exitStatus, 0);
    // Kept for the comparison with the trash further down, as the second run puts other bytes in
    // line.fuz.
    const std::string first = readFile(voice / "line.fuz");

    // A second run at another loudness makes other bytes: the first output goes to the trash.
    const auto again =
        runCli({"audio-to-fuz", path(voice.path()), "--json", "--loudness", "-16"}, home.path());
    EXPECT_EQ(again.exitStatus, 0) << again.standardError;
    auto objects = jsonObjects(again.standardOutput);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["replaced"].toArray(),
              QJsonArray{QString::fromStdString(path(voice / "line.fuz"))});
    const QJsonObject loudness = objects[0]["loudness"].toObject();
    EXPECT_EQ(keysOf(loudness), (std::set<std::string>{"measured_lufs", "gain_db", "target_lufs"}));
    EXPECT_EQ(loudness["target_lufs"].toInt(), -16);
    // The gain is what lifts the measured loudness to the target: -20 LUFS measured with a gain of
    // 4 dB would give -16.
    EXPECT_NEAR(loudness["measured_lufs"].toDouble() + loudness["gain_db"].toDouble(), -16, 0.5);
    // The keys for trimming and limiting appear when those options are given; this run used
    // neither.
    EXPECT_FALSE(objects[0].contains("trim"));
    EXPECT_FALSE(objects[0].contains("limiter"));
    EXPECT_EQ(objects[1]["replaced"].toInt(), 1);
    // The trash must hold the first output byte for byte. Comparing inside EXPECT_TRUE keeps a
    // failure from printing the binary contents.
    EXPECT_TRUE(readFile(home / "data/Trash/files/line.fuz") == first);

    // A delete keeps a read-only file, which is left, not failed.
    ::chmod((voice / "line.wav").c_str(), 0444);
    const auto deleted = runCli({"delete-wav", path(voice.path()), "--json", "--yes"}, home.path());
    EXPECT_EQ(deleted.exitStatus, 0) << deleted.standardOutput;
    objects = jsonObjects(deleted.standardOutput);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["outcome"].toString(), "left");
    EXPECT_TRUE(objects[0]["reason"].isString());
    EXPECT_EQ(objects[1]["left"].toInt(), 1);
    EXPECT_EQ(objects[1]["done"].toInt(), 0);
    EXPECT_EQ(objects[1]["failed"].toInt(), 0);

    // A sub-folder that cannot be read is a failed entry of its own.
    tembrix::testing::makeDeepTree(voice.path(), 1500, "deep.xwm");
    const auto searched = runCli({"xwm-to-wav", path(voice.path()), "-r", "--json"}, home.path());
    // Cleared before the first assertion, because a failed ASSERT leaves the test at once and the
    // tree would still be there.
    tembrix::testing::removeDeepTree(voice.path());
    EXPECT_EQ(searched.exitStatus, 1);
    objects = jsonObjects(searched.standardOutput);
    ASSERT_FALSE(objects.empty());
    // An unreadable folder has the key "folder" where a file has "file", so a reader of the JSON
    // can tell the two apart. It comes before the other objects.
    EXPECT_EQ(keysOf(objects[0]), (std::set<std::string>{"folder", "outcome", "reason"}));
    EXPECT_EQ(objects[0]["outcome"].toString(), "failed");
    EXPECT_EQ(objects.back()["unreadable_folders"].toInt(), 1);
}

// The bytes of a JSON string as Python's surrogateescape gives them back: U+DC80..U+DCFF as
// the byte 0x80..0xFF, everything else as UTF-8.
std::string bytesOf(const QString& text) {
    // For example U+DCFE less 0xDC00 gives back the byte 0xFE. The text is taken one UTF-16 unit
    // at a time, so it must not contain characters that need a surrogate pair.
    std::string bytes;
    for (const QChar unit : text) {
        if (unit.unicode() >= 0xDC80 && unit.unicode() <= 0xDCFF)
            bytes.push_back(static_cast<char>(unit.unicode() - 0xDC00));
        else
            bytes += QString(unit).toStdString();
    }
    return bytes;
}

// The strings of a JSON array in their order; a value that is no array gives an empty list.
std::vector<std::string> textsOf(const QJsonValue& list) {
    std::vector<std::string> texts;
    for (const auto& text : list.toArray()) texts.push_back(text.toString().toStdString());
    return texts;
}

// What the window lists in its details as the tools' notes, a file's object carries.
TEST_F(CliRunTest, JsonCarriesEveryNoteOfTheToolsWithItsFile) {
    // Loudness in LUFS is measured over blocks of 0.4 s, so 0.1 s is too short for a single one
    // while 0.5 s is enough. plain.wav shows that a line with nothing to report gets an empty
    // list.
    writeFile(voice / "quiet.wav", toneWave(0.1));
    writeFile(voice / "stereo.wav", toneWave(0.5, 16, 2));
    writeFile(voice / "plain.wav", toneWave(0.5));
    const auto run =
        runCli({"audio-to-xwm", path(voice.path()), "--loudness", "-23", "--json"}, home.path());
    // A note is information: a line that has one still counts as done.
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const auto objects = jsonObjects(run.standardOutput);
    ASSERT_EQ(objects.size(), 4u);  // plain, quiet, stereo
    EXPECT_EQ(textsOf(objects[0]["notes"]), std::vector<std::string>{});
    const auto quiet = textsOf(objects[1]["notes"]);
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_NE(quiet[0].find("quiet.wav: too short or too quiet to measure its loudness"),
              std::string::npos)
        << quiet[0];
    const auto stereo = textsOf(objects[2]["notes"]);
    ASSERT_EQ(stereo.size(), 1u);
    EXPECT_NE(stereo[0].find("stereo.wav: mixing 2 channels down to mono"), std::string::npos)
        << stereo[0];
}

// --trim and --limit give each line's object the trim's pad and length change and what the
// limiter did; the notes they come from are not repeated.
TEST_F(CliRunTest, JsonCarriesEachLinesTrimAndLimiter) {
    // The tone has no silence to cut, so the trim can only add its padding: 0.6 s with 0.1 s at
    // each end comes to about 0.8 s.
    writeFile(voice / "line.wav", toneWave(0.6));
    const auto run = runCli({"audio-to-xwm", path(voice.path()), "--json", "--trim", "0.1",
                             "--loudness", "-16", "--limit"},
                            home.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const auto objects = jsonObjects(run.standardOutput);
    ASSERT_EQ(objects.size(), 2u);
    const QJsonObject trim = objects[0]["trim"].toObject();
    EXPECT_EQ(keysOf(trim), (std::set<std::string>{"pad_s", "length_change_s"}));
    EXPECT_EQ(trim["pad_s"].toDouble(), 0.1);
    // A tone from its first sample to its last gains the pad at both ends.
    EXPECT_NEAR(trim["length_change_s"].toDouble(), 0.2, 0.01);
    const QJsonObject limiter = objects[0]["limiter"].toObject();
    EXPECT_EQ(keysOf(limiter), (std::set<std::string>{"peak_reduction_db", "true_peak_dbtp"}));
    // The peak is given after limiting, and the expected ceiling is -1 dBTP.
    EXPECT_LE(limiter["true_peak_dbtp"].toDouble(), -1.0);
    EXPECT_EQ(textsOf(objects[0]["notes"]), std::vector<std::string>{});
}

TEST_F(CliRunTest, JsonKeepsTwoNamesThatAreNoUtf8ApartAndRecoverable) {
    // The bytes 0xFE and 0xFF do not occur in UTF-8. Replacing them with a substitute character
    // would make the two names the same in the report.
    const std::vector<std::filesystem::path> names{"a\xFE.mp3", "a\xFF.mp3"};
    for (const auto& name : names) {
        // Opened directly because a refusal is an acceptable answer here and skips the test.
        std::ofstream file(voice / name, std::ios::binary);
        if (!file) GTEST_SKIP() << "the file system takes no name that is not UTF-8";
        // WAV contents under an .mp3 name: the run is expected to succeed, so the contents decide
        // how the file is read, not its extension.
        file << toneWave(0.3);
    }
    const auto run = runCli({"audio-to-xwm", path(voice.path()), "--json"}, home.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    // Looks at the raw output, where the escape has to stand as six ASCII characters; parsing
    // would already have turned it into one.
    EXPECT_NE(run.standardOutput.find(R"(a\udcfe.mp3")"), std::string::npos) << run.standardOutput;
    const auto objects = jsonObjects(run.standardOutput);
    ASSERT_EQ(objects.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(bytesOf(objects[i]["file"].toString()), path(voice / names[i]));
    // Two outputs with distinct names show that the files were kept apart on disk as well, not
    // just in the report.
    EXPECT_EQ(voice.entries(),
              (std::vector<std::string>{"a\xFE.mp3", "a\xFE.xwm", "a\xFF.mp3", "a\xFF.xwm"}));
}

// A report that does not reach standard output whole is a failed run that says why, whether
// the write fails at once, at the flush, or kills the program with SIGPIPE.
TEST_F(CliRunTest, AReportThatCannotBeWrittenEndsTheRunWithStatusOne) {
    // `file` matters to the case that writes to a file; there /dev/full can be opened, but writing
    // to it fails for lack of space.
    const struct {
        const char* name;
        StandardOutput output;
        const char* file;
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {"a full device",
         StandardOutput::File,
         "/dev/full",
         {"check", "--json"},
         "No space left on device"},
        {"a closed stream",
         StandardOutput::Closed,
         "",
         {"audio-to-fuz", "--json"},
         "Bad file descriptor"},
        {"a reader that went away", StandardOutput::ReaderGone, "", {"wav-to-xwm"}, "Broken pipe"},
        {"a reader that went away, JSON",
         StandardOutput::ReaderGone,
         "",
         {"audio-to-xwm", "--json"},
         "Broken pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeFile(folder / "line.wav", toneWave(0.3));
        // The folder goes between the command and its options: {"check", "--json"} becomes check,
        // the folder, --json.
        std::vector<std::string> arguments{c.arguments[0], path(folder.path())};
        arguments.insert(arguments.end(), c.arguments.begin() + 1, c.arguments.end());
        // First with the output captured, to show that the command succeeds on this folder. The
        // status 1 of the second run can then come from the lost report alone.
        const auto written = runCli(arguments, home.path());
        EXPECT_EQ(written.exitStatus, 0) << written.standardError;
        EXPECT_FALSE(written.standardOutput.empty());
        const auto lost =
            runCli(arguments, home.path(), {.output = c.output, .outputFile = c.file});
        // A program killed by SIGPIPE would show here as -1, so the case also proves that it
        // outlived the failed write.
        EXPECT_EQ(lost.exitStatus, 1);
        EXPECT_EQ(lost.standardError,
                  std::string("tembrix-cli: cannot write the report: ") + c.reason + "\n");
    }
    // The usage text is a report too, even though no file is worked on.
    const auto help = runCli({"--help"}, home.path(), {.output = StandardOutput::ReaderGone});
    EXPECT_EQ(help.exitStatus, 1);
    EXPECT_NE(help.standardError.find("cannot write the report"), std::string::npos);
}

// On a full disk the report stops where the room ends, mid-line; the run must not say that it
// went well.
TEST_F(CliRunTest, AReportCutShortByAFullDiskEndsTheRunWithStatusOne) {
    // 200 KiB make 50 pages of 4096 bytes, few enough to fill at once.
    tembrix::testing::TmpfsMount disk("size=200k");
    if (!disk.mounted()) GTEST_SKIP() << tembrix::testing::kNeedsRootToMount;
    {
        // Full but for one page, which the report's start takes.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string page(4096, 'x');
        // Writes until the disk takes no more; the failed write ends the loop.
        while (filler.write(page.data(), page.size())) {
        }
    }
    // Rounds down to whole pages and gives one back: a filler of 204800 bytes, or 50 pages,
    // shrinks to 200704, or 49. Whole pages matter because a page in part use is not free for
    // another file.
    std::filesystem::resize_file(disk / "filler",
                                 std::filesystem::file_size(disk / "filler") / 4096 * 4096 - 4096);
    // Sixty objects need about 69 bytes each to pass the 4096 that fit, which their keys and paths
    // exceed. The converted files go to `voice`, so the report alone uses the last page.
    for (int i = 0; i < 60; ++i)
        writeFile(voice / ("line" + std::to_string(i) + ".wav"), toneWave(0.05));
    const auto run = runCli({"wav-to-xwm", path(voice.path()), "--json"}, home.path(),
                            {.output = StandardOutput::File, .outputFile = disk / "report.jsonl"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "tembrix-cli: cannot write the report: No space left on device\n");
    const std::string report = readFile(disk / "report.jsonl");
    // The one free page was filled to its end, and the missing newline shows that the cut fell
    // inside a line.
    EXPECT_EQ(report.size(), 4096u);
    EXPECT_NE(report.back(), '\n');
}

TEST_F(CliRunTest, DeletesNeedYesOrAnAnswerAtATerminal) {
    writeFile(voice / "a.lip", "A");
    writeFile(voice / "b.lip", "B");
    const auto folder = path(voice.path());
    // Started without a terminal there is nobody to ask, so the delete is refused and the message
    // points to --yes.
    const auto refused = runCli({"delete-lip", folder}, home.path());
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_NE(refused.standardError.find("--yes"), std::string::npos);
    EXPECT_EQ(voice.entries(), (std::vector<std::string>{"a.lip", "b.lip"}));

    // A "no" ends with the same status as the refusal, and both files must still be there.
    EXPECT_EQ(
        runCli({"delete-lip", folder}, home.path(), {.terminal = true, .typed = "n\n"}).exitStatus,
        2);
    EXPECT_EQ(voice.entries(), (std::vector<std::string>{"a.lip", "b.lip"}));

    const auto asked =
        runCli({"delete-lip", folder}, home.path(), {.terminal = true, .typed = "y\n"});
    EXPECT_EQ(asked.exitStatus, 0) << asked.standardError;
    // At a pseudo-terminal the question arrives in standardError together with the rest of the
    // output.
    EXPECT_NE(asked.standardError.find("[y/N]"), std::string::npos);
    EXPECT_TRUE(voice.entries().empty());

    // --yes replaces the question, also for a script that reads JSON.
    writeFile(voice / "c.lip", "C");
    const auto yes = runCli({"delete-lip", folder, "--yes", "--json"}, home.path());
    EXPECT_EQ(yes.exitStatus, 0) << yes.standardError;
    EXPECT_TRUE(voice.entries().empty());
    // Into the same trash as the dialog's.
    EXPECT_TRUE(std::filesystem::exists(home / "data" / "Trash" / "files" / "c.lip"));
}

TEST_F(CliRunTest, ProgressIsOneLineAtATerminalAndNothingElsewhere) {
    // Lines long enough that the run outlasts a few redraws of the progress line, which come
    // at most ten times a second.
    for (int i = 0; i < 12; ++i)
        writeFile(voice / ("line" + std::to_string(i) + ".wav"), toneWave(40.0));
    const auto folder = path(voice.path());
    // One job at a time makes the run last longer and gives the progress line more chances to be
    // redrawn.
    const auto atTerminal =
        runCli({"wav-to-xwm", folder, "-j", "1"}, home.path(), {.terminal = true});
    EXPECT_EQ(atTerminal.exitStatus, 0) << atTerminal.standardError;
    // The carriage return takes the cursor back to the start, so each redraw overwrites the one
    // before.
    EXPECT_NE(atTerminal.standardError.find("\r["), std::string::npos) << atTerminal.standardError;
    EXPECT_NE(atTerminal.standardError.find("/12] line"), std::string::npos);
    EXPECT_NE(atTerminal.standardError.find(", Time left: "), std::string::npos);
    // Converts back the twelve .xwm files that the run above wrote. With its output captured by
    // the test, standard error must stay empty.
    const auto piped = runCli({"xwm-to-wav", folder, "-j", "1"}, home.path());
    EXPECT_EQ(piped.exitStatus, 0);
    EXPECT_EQ(piped.standardError, "");
    EXPECT_NE(piped.standardOutput.find("12"), std::string::npos);
}

// The hidden tool files and tool processes of the program copy in `program`.
std::vector<std::string> toolFiles(const std::filesystem::path& program) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(program)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(".xwmaconv")) names.push_back(name);
    }
    return names;
}

// Searches /proc for a process whose executable is one of the hidden tool files in `program`.
// Matching by path leaves out tools started from other copies of the program.
bool toolProcessRuns(const std::filesystem::path& program) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        // Entries that are no process have no "exe" link, and a process may end or be barred to
        // this user meanwhile; such errors just pass over the entry. A prefix is compared because
        // the kernel adds " (deleted)" to the link once the file is gone.
        const auto target = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (!error && target.string().starts_with((program / ".xwmaconv").string())) return true;
    }
    return false;
}

// A WAV header over a GiB of silence that the file system keeps as a hole: a line whose
// encoding takes seconds, so that its tool is still running when the run is interrupted.
bool writeLongSilence(const std::filesystem::path& file) {
    // At 44100 bytes a second, a GiB is close to 6.8 hours of sound.
    constexpr std::uint32_t kDataBytes = 1u << 30;
    std::string header = toneWave(0).substr(0, 4);
    putLittle(header, 36 + kDataBytes, 4);
    // These 32 bytes run from "WAVE" to the "data" tag. Together with the two sizes put in anew,
    // the header keeps its 44 bytes.
    header += toneWave(0).substr(8, 32);
    putLittle(header, kDataBytes, 4);
    writeFile(file, header);
    // Growing a file this way fills it with zeros without writing them.
    std::filesystem::resize_file(file, header.size() + kDataBytes);
    struct stat status {};
    // st_blocks counts units of 512 bytes. Less than 1 MiB really in use shows that the silence
    // was kept as a hole; false tells the caller to skip.
    return ::stat(file.c_str(), &status) == 0 && status.st_blocks * 512 < (1 << 20);
}

// Ctrl-C at a terminal goes to the whole foreground process group: the program and, unless
// they run in groups of their own, its tools, which would die of it and fail their lines.
// Whichever way the interrupt comes, the program ends its tools itself: their lines are
// skipped, none failed, and neither a tool process nor a tool file is left.
TEST_F(CliRunTest, AnInterruptEndsTheToolsAndLeavesNothingBehind) {
    // Six lines with two jobs: at most two can be under way when the signal comes, which leaves
    // four or more that have not started.
    for (int i = 0; i < 6; ++i) {
        if (!writeLongSilence(voice / ("line" + std::to_string(i) + ".wav")))
            GTEST_SKIP() << "the file system keeps no holes, and the long lines would fill it";
    }
    const struct {
        const char* name;
        int signalNumber;
        bool toTheGroup;
    } cases[] = {
        {"Ctrl-C at a terminal", SIGINT, true},
        {"SIGINT to the program", SIGINT, false},
        {"SIGTERM to the program", SIGTERM, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program;
        // Each case runs a copy of the program in a folder of its own, where its tool files
        // appear, so whatever is found there belongs to this run.
        std::filesystem::copy_file(TEMBRIX_CLI_PATH, program / "tembrix-cli");
        bool sawTool = false;
        CliStart start{.program = program / "tembrix-cli", .ownProcessGroup = true};
        start.whileRunning = [&](unsigned long pid) {
            // Waits up to 30 s (3000 times 10 ms) for a tool to start. The signal is sent even if
            // none was seen, so that the run ends and the check of sawTool reports it.
            for (int wait = 0; wait < 3000 && !sawTool; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                sawTool = toolProcessRuns(program.path());
            }
            const auto id = static_cast<pid_t>(pid);
            // A negative number addresses the whole group. That works because ownProcessGroup
            // makes the group's id the program's process id, and it keeps the signal away from the
            // test itself.
            EXPECT_EQ(::kill(c.toTheGroup ? -id : id, c.signalNumber), 0);
        };
        const auto run =
            runCli({"wav-to-xwm", path(voice.path()), "-j", "2", "--json"}, home.path(), start);
        EXPECT_TRUE(sawTool);
        // 130 is 128 plus the number of SIGINT, 2. The same status is expected for SIGTERM, so a
        // script sees one value for an interrupted run.
        EXPECT_EQ(run.exitStatus, 130) << run.standardError;
        EXPECT_FALSE(toolProcessRuns(program.path()));
        EXPECT_EQ(toolFiles(program.path()), std::vector<std::string>{});
        const auto objects = jsonObjects(run.standardOutput);
        // The report is complete in spite of the interrupt: one object for each of the six files,
        // then the summary.
        ASSERT_EQ(objects.size(), 7u);
        std::map<QString, int> outcomes;
        for (std::size_t i = 0; i + 1 < objects.size(); ++i)
            ++outcomes[objects[i]["outcome"].toString()];
        // An outcome that did not occur is looked up as 0.
        EXPECT_EQ(outcomes["failed"], 0) << run.standardOutput;
        EXPECT_EQ(outcomes["done"], 0) << run.standardOutput;
        EXPECT_GE(outcomes["skipped"], 1) << run.standardOutput;
        EXPECT_GE(outcomes["not-started"], 4) << run.standardOutput;
        // The summary has to agree with the objects above it, whichever way the lines divided
        // between skipped and not started.
        EXPECT_EQ(objects.back()["skipped"].toInt(), outcomes["skipped"]);
        EXPECT_EQ(objects.back()["not_started"].toInt(), outcomes["not-started"]);
        EXPECT_EQ(objects.back()["failed"].toInt(), 0);
        // Neither a partial .xwm nor a temporary file may stay beside the sources.
        for (const auto& name : voice.entries()) EXPECT_TRUE(name.ends_with(".wav")) << name;
    }
}

}  // namespace
}  // namespace tembrix::cli::testing
