/*
 * Provokes failures in the built tool and checks that it reports them without harming files that
 * were there before. The faults range from malformed containers and oversized inputs to outputs
 * that are their own inputs, full disks and FIFOs. The tests share one course: set up a folder,
 * note its entries, run the tool in it, then compare the message, the status and what is left.
 * Entries are compared by name, so contents that could have been overwritten are read back
 * separately. Tests that need a full disk mount a small tmpfs and are skipped when that fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FuzToolRun.h"
#include "TmpfsMount.h"

// GCC and clang announce the address sanitizer each in their own way.
#if defined(__SANITIZE_ADDRESS__)
#define TEMBRIX_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEMBRIX_ADDRESS_SANITIZER
#endif
#endif

namespace tembrix::fuztool::testing {
namespace {

// Turns a case's name member into the last part of the test's name; gtest needs it unique within
// the suite and made of letters and digits.
template <typename Info>
std::string caseName(const Info& tested) {
    return tested.param.name;
}

// 2^31 = 2147483648, one more than the largest signed 32-bit value and so the first size that is
// refused. The wide type comes before the shift because 1 << 31 does not fit a 32-bit int as a
// positive value.
constexpr std::uintmax_t kTwoGiB = std::uintmax_t{1} << 31;

// A container and the run that must refuse it. The error leaves out the closing "Quitting." line,
// which the test adds.
struct FaultCase {
    std::string name;
    std::string fuzName;
    std::string container;  // its bytes; empty makes a 2 GiB file instead
    std::vector<std::string> args;
    std::string error;  // "@" stands for the folder's full name
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

std::string expand(std::string text, const std::string& folder) {
    // Replaces the first '@' only, so a message that names two paths has to pass through here
    // twice.
    const auto at = text.find('@');
    return at == std::string::npos ? text : text.replace(at, 1, folder);
}

// Every fault ends the run with one error line and status 1, and changes no file.
TEST_P(FaultTest, ReportsAndLeavesEveryFileAsItWas) {
    const auto& param = GetParam();
    TempFolder folder;
    writeFile(folder / param.fuzName, param.container);
    // Growing an empty file sets its size without writing 2 GiB of data; where the file system
    // supports holes, it takes up next to no space.
    if (param.container.empty()) std::filesystem::resize_file(folder / param.fuzName, kTwoGiB);
    // Stands where extracting a.fuz would put its LIP output, so a write made before the check
    // would show in its contents.
    writeFile(folder / "a.lip", "earlier lip");
    // The input of the cases that insert; those that extract leave it alone.
    writeFile(folder / "new.lip", "new lip");
    const auto before = folder.entries();

    const auto result = runFuzTool(folder.path(), param.args);

    EXPECT_EQ(result.standardOutput, expand(param.error, folder.path().string()) + "\nQuitting.\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(folder.entries(), before);
    EXPECT_EQ(readFile(folder / "a.lip"), "earlier lip");
    // The 2 GiB file is not read back, which would take that much memory; its case relies on the
    // entries and on a.lip.
    if (!param.container.empty()) {
        EXPECT_EQ(readFile(folder / param.fuzName), param.container);
    }
}

// Keeps its '@' for expand, as the folder is not known until the test runs.
const std::string kInvalid = "Error: FUZ-File '@/a.fuz' is not a valid container: ";

// Binary containers are given with an explicit length, because a plain literal would end at its
// first zero byte. The numbers in the messages follow from the bytes. LipPastTheEnd cuts a
// container of 12 + 3 bytes to 14, which leaves 2 after the header. InsertIntoMalformed has the
// length bytes 0, 1, 0, 0, little-endian for 256. XwmBlockCutShort has a sound of 20 bytes, 12 of
// them behind the 8-byte RIFF head, while the head counts 0x64 = 100.
INSTANTIATE_TEST_SUITE_P(
    MalformedOrTooLarge, FaultTest,
    ::testing::Values(
        FaultCase{"ShorterThanHeader",
                  "a.fuz",
                  std::string("FUZE\1\0\0\0\0\0\0", 11),
                  {"-e", "a.fuz"},
                  kInvalid + "it is 11 bytes long, shorter than the 12-byte header."},
        FaultCase{"NotFuze",
                  "a.fuz",
                  std::string("FUZX\1\0\0\0\3\0\0\0lipxwm", 18),
                  {"-e", "a.fuz"},
                  kInvalid + "it does not start with 'FUZE'."},
        FaultCase{"HeaderWordNotOne",
                  "a.fuz",
                  std::string("FUZE\2\0\0\0\3\0\0\0lipxwm", 18),
                  {"-c", "a.fuz", "new.lip"},
                  kInvalid + "its header word is 2, not 1."},
        FaultCase{"NegativeLipLength",
                  "a.fuz",
                  std::string("FUZE\1\0\0\0\xFF\xFF\xFF\xFFxwm", 15),
                  {"-e", "a.fuz"},
                  kInvalid + "its LIP length -1 is negative."},
        FaultCase{
            "LipPastTheEnd",
            "a.fuz",
            fuzOf("lip", "").substr(0, 14),
            {"-e", "a.fuz"},
            kInvalid + "its LIP length 3 runs past the end (only 2 bytes follow the header)."},
        FaultCase{
            "InsertIntoMalformed",
            "a.fuz",
            std::string("FUZE\1\0\0\0\0\1\0\0", 12),
            {"-c", "a.fuz", "new.lip"},
            kInvalid + "its LIP length 256 runs past the end (only 0 bytes follow the header)."},
        FaultCase{"XwmBlockCutShort",
                  "a.fuz",
                  fuzOf("lip", std::string("RIFF\x64\0\0\0XWMAfmt \x12\0\0\0", 20)),
                  {"-e", "a.fuz"},
                  kInvalid + "its XWM block is cut short (its RIFF header counts 100 bytes, "
                             "only 12 are present)."},
        FaultCase{"ContainerNamedLikeAnOutput",
                  "a.LIP",
                  fuzOf("lip", "xwm"),
                  {"-e", "a.LIP"},
                  "Error: Cannot extract FUZ-File '@/a.LIP': its name ends in .lip or .xwm, so "
                  "an extracted file would replace the container."},
        FaultCase{"ContainerOfTwoGiB",
                  "a.fuz",
                  "",
                  {"-e", "a.fuz"},
                  "Error: FUZ-File '@/a.fuz' is 2147483648 bytes long; the format only holds "
                  "files smaller than 2 GiB."}),
    caseName<::testing::TestParamInfo<FaultCase>>);

// An output that is an input under another name, or a pack without sound, is refused
// before anything is written.
TEST(FaultTest, OutputsThatAreInputsAndEmptySoundAreRefused) {
    // Both kinds of link are written "name=target", where name is the new entry. The hard links
    // come first, so a symbolic link can point at one of them.
    struct Case {
        std::vector<std::string> links;  // "name=target" pairs
        std::vector<std::string> args;
        std::string error;
        std::vector<std::string> hardLinks{};  // made before the links
    };
    // The same clash is set up through hard links, symbolic links and a mix of both, since
    // comparing path texts would find none of them: s.xwm=sub/../s.fuz even spells its target
    // differently. Where the container to insert into is a link to a.lip, the clash has to be
    // reported ahead of the fact that a.lip holds no container. The last four cases have no links
    // and cover an empty or cut-short sound, both when creating and when inserting.
    const Case cases[] = {
        {{},
         {"-e", "s.fuz"},
         "Error: LIP-File '@/s.lip' is the same file as FUZ-File '@/s.fuz'; it would replace "
         "its own input.",
         {"s.lip=s.fuz"}},
        {{},
         {"-e", "s.fuz"},
         "Error: XWM-File '@/s.xwm' is the same file as FUZ-File '@/s.fuz'; it would replace "
         "its own input.",
         {"s.xwm=s.fuz"}},
        // The container is itself a link to what would become its LIP file.
        {{"c.fuz=c.lip"},
         {"-e", "c.fuz"},
         "Error: LIP-File '@/c.lip' is the same file as FUZ-File '@/c.fuz'; it would replace "
         "its own input.",
         {"c.lip=s.fuz"}},
        {{"s.xwm=s.lip"},
         {"-e", "s.fuz"},
         "Error: XWM-File '@/s.xwm' is the same file as LIP-File '@/s.lip'; the XWM block would "
         "replace the LIP block.",
         {"s.lip=a.lip"}},
        {{},
         {"-e", "s.fuz"},
         "Error: XWM-File '@/s.xwm' is the same file as LIP-File '@/s.lip'; the XWM block would "
         "replace the LIP block.",
         {"s.lip=a.lip", "s.xwm=a.lip"}},
        {{},
         {"-c", "n.fuz", "a.lip", "a.xwm"},
         "Error: FUZ-File '@/n.fuz' is the same file as LIP-File '@/a.lip'; it would replace "
         "its own input.",
         {"n.fuz=a.lip"}},
        {{"s.lip=s.fuz"},
         {"-e", "s.fuz"},
         "Error: LIP-File '@/s.lip' is the same file as FUZ-File '@/s.fuz'; it would replace "
         "its own input."},
        {{"s.xwm=sub/../s.fuz"},
         {"-e", "s.fuz"},
         "Error: XWM-File '@/s.xwm' is the same file as FUZ-File '@/s.fuz'; it would replace "
         "its own input."},
        {{"n.fuz=a.xwm"},
         {"-c", "n.fuz", "a.lip", "a.xwm"},
         "Error: FUZ-File '@/n.fuz' is the same file as XWM-File '@/a.xwm'; it would replace "
         "its own input."},
        {{"n.fuz=a.lip"},
         {"-c", "n.fuz", "a.lip"},
         "Error: FUZ-File '@/n.fuz' is the same file as LIP-File '@/a.lip'; it would replace "
         "its own input."},
        {{}, {"-c", "n.fuz", "a.lip", "empty.xwm"}, "Error: XWM-File '@/empty.xwm' is empty."},
        {{}, {"-c", "s.fuz", "empty.xwm"}, "Error: XWM-File '@/empty.xwm' is empty."},
        {{},
         {"-c", "n.fuz", "a.lip", "cut.xwm"},
         "Error: XWM-File '@/cut.xwm' cannot be packed: its XWM block is cut short (its RIFF "
         "header counts 100 bytes, only 4 are present)."},
        {{},
         {"-c", "s.fuz", "cut.xwm"},
         "Error: XWM-File '@/cut.xwm' cannot be packed: its XWM block is cut short (its RIFF "
         "header counts 100 bytes, only 4 are present)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        TempFolder folder;
        // Needed for the link target sub/../s.fuz to resolve.
        std::filesystem::create_directory(folder / "sub");
        writeFile(folder / "s.fuz", fuzOf("lip", "xwm"));
        writeFile(folder / "a.lip", "a lip");
        writeFile(folder / "a.xwm", "a xwm");
        writeFile(folder / "empty.xwm", "");
        // 12 bytes in all: behind the 8-byte RIFF head only "XWMA" is present, 4 of the 100 bytes
        // counted.
        writeFile(folder / "cut.xwm", std::string("RIFF\x64\0\0\0XWMA", 12));
        for (const auto& link : c.hardLinks) {
            const auto equals = link.find('=');
            // The existing file comes first and the new name second. Both need the folder in
            // front, as the test itself does not run inside it.
            std::filesystem::create_hard_link(folder / link.substr(equals + 1),
                                              folder / link.substr(0, equals));
        }
        for (const auto& link : c.links) {
            const auto equals = link.find('=');
            // The target is stored as written and is resolved from the link's own folder, so
            // unlike a hard link's it gets no folder in front.
            std::filesystem::create_symlink(link.substr(equals + 1),
                                            folder / link.substr(0, equals));
        }
        const auto before = folder.entries();

        const auto result = runFuzTool(folder.path(), c.args);
        // Expanded twice for the messages that name two files. A message with a single '@' passes
        // the second call unchanged, provided the folder's name contains no '@'.
        EXPECT_EQ(result.standardOutput,
                  expand(expand(c.error, folder.path().string()), folder.path().string()) +
                      "\nQuitting.\n");
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(folder.entries(), before);
        // The entries would look the same if a file had been overwritten through one of its other
        // names, so the three inputs are compared by content.
        EXPECT_EQ(readFile(folder / "s.fuz"), fuzOf("lip", "xwm"));
        EXPECT_EQ(readFile(folder / "a.lip"), "a lip");
        EXPECT_EQ(readFile(folder / "a.xwm"), "a xwm");
    }
}

TEST(FaultTest, InputOfTwoGiBIsRefusedBeforeReading) {
    TempFolder folder;
    writeFile(folder / "a.xwm", "");
    // The sound alone reaches the limit here, while the LIP file is empty; the message must
    // therefore name the input, not the container to be made.
    std::filesystem::resize_file(folder / "a.xwm", kTwoGiB);
    writeFile(folder / "a.lip", "");
    const auto result = runFuzTool(folder.path(), {"-c", "a.fuz", "a.lip", "a.xwm"});
    EXPECT_EQ(result.standardOutput, "Error: XWM-File '" + (folder / "a.xwm").string() +
                                         "' is 2147483648 bytes long; the format only holds files "
                                         "smaller than 2 GiB.\nQuitting.\n");
    EXPECT_EQ(result.exitStatus, 1);
    // No a.fuz and no temporary file may appear beside the two inputs.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.lip", "a.xwm"}));
}

// Blocks that together would pass the limit are refused on their sizes alone: with less
// address space than the blocks take, reading them first would fail differently.
TEST(FaultTest, BlocksTooLargeTogetherAreRefusedBeforeReading) {
#if defined(TEMBRIX_ADDRESS_SANITIZER)
    // Leaves the test at once, so nothing below runs in such a build.
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    TempFolder folder;
    writeFile(folder / "a.lip", "");
    // Each block is 1 GiB and passes the limit by itself. Only the sum is too large: 2 *
    // 1073741824 + 12 bytes of header = 2147483660.
    std::filesystem::resize_file(folder / "a.lip", kTwoGiB / 2);
    writeFile(folder / "a.xwm", "");
    std::filesystem::resize_file(folder / "a.xwm", kTwoGiB / 2);
    // The limit is 768 MiB, less than either block of 1024 MiB, so the tool could not hold even
    // one of them in memory.
    const auto result = runFuzTool(folder.path(), {"-c", "a.fuz", "a.lip", "a.xwm"},
                                   {.addressSpaceLimit = std::uint64_t{768} << 20});
    EXPECT_EQ(result.standardOutput,
              "Error: FUZ-File '" + (folder / "a.fuz").string() +
                  "' would be 2147483660 bytes long; the format only holds files "
                  "smaller than 2 GiB.\nQuitting.\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.lip", "a.xwm"}));
}

using tembrix::testing::entriesOf;
using tembrix::testing::kNeedsRootToMount;
using tembrix::testing::TmpfsMount;

// A tmpfs of six pages holds the inputs below in five and leaves one free: too little for any
// of the outputs.
constexpr const char* kNearlyFullDisk = "size=24k";

// A run whose output cannot be put in place, though its inputs are good.
struct WriteFailureCase {
    std::string name;
    std::vector<std::string> args;
    std::string target;  // the output that cannot be written
    // Starts with the output's path within the folder and the closing quote, followed by the
    // system's error text; the test puts the folder in front.
    std::string reason;
    // Off by default, so a case that leaves it out runs in an ordinary temporary folder and needs
    // no right to mount.
    bool diskFull = false;  // the folder is a nearly full disk of its own
};

class WriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// Shows a failing case by its name in gtest's output.
void PrintTo(const FaultCase& tested, std::ostream* out) {
    *out << tested.name;
}

void PrintTo(const WriteFailureCase& tested, std::ostream* out) {
    *out << tested.name;
}

// Runs each case over the same set of files. The expected message is put together from the
// output's kind, the folder and the case's reason.
TEST_P(WriteFailureTest, NamesPathAndReasonAndLeavesNoTemporary) {
    const auto& param = GetParam();
    TempFolder temporary;
    std::optional<TmpfsMount> disk;
    // The mount is made inside the condition, and only for a case that asks for a full disk; the
    // others stop at the first operand and leave disk empty.
    if (param.diskFull && !disk.emplace(kNearlyFullDisk).mounted())
        GTEST_SKIP() << kNeedsRootToMount;
    const auto folder = disk ? disk->path() : temporary.path();
    // The output path of TargetIsAFolder: a folder that a file cannot replace.
    std::filesystem::create_directory(folder / "out.fuz");
    // With pages of 4096 bytes, this container of 12 + 3 + 5000 bytes takes two, a.xwm one and
    // b.lip two, five in all. Creating needs 12 + 5000 + 11 = 5023 bytes, or two pages, and
    // inserting 12 + 5000 + 5000 = 10012, or three. The single free page holds neither.
    writeFile(folder / "a.fuz", fuzOf("lip", std::string(5000, 'x')));
    writeFile(folder / "a.xwm", "earlier xwm");
    writeFile(folder / "b.lip", std::string(5000, 'l'));
    const auto before = entriesOf(folder);

    const auto result = runFuzTool(folder, param.args);

    // Joining an empty name adds the trailing separator, so that the reason can go on with the
    // path inside the folder.
    EXPECT_EQ(result.standardOutput, "Error: Cannot write " + param.target + " '" +
                                         (folder / "").string() + param.reason + ".\nQuitting.\n");
    EXPECT_EQ(result.exitStatus, 1);
    // Equal entries also mean that no half-written temporary file stayed behind.
    EXPECT_EQ(entriesOf(folder), before);
    // In the full-disk cases this is the very file to be replaced, so it must survive the failed
    // write byte for byte.
    EXPECT_EQ(readFile(folder / "a.fuz"), fuzOf("lip", std::string(5000, 'x')));
    EXPECT_EQ(readFile(folder / "a.xwm"), "earlier xwm");
}

// FolderMissing and TargetIsAFolder pass both blocks on purpose. With one block the tool would
// insert, and would then look for an existing container before it came to writing.
INSTANTIATE_TEST_SUITE_P(EveryOutput, WriteFailureTest,
                         ::testing::Values(WriteFailureCase{"DiskFullOnCreate",
                                                            {"-c", "a.fuz", "b.lip", "a.xwm"},
                                                            "FUZ-File",
                                                            "a.fuz': No space left on device",
                                                            true},
                                           WriteFailureCase{"DiskFullOnInsert",
                                                            {"-c", "a.fuz", "b.lip"},
                                                            "FUZ-File",
                                                            "a.fuz': No space left on device",
                                                            true},
                                           WriteFailureCase{"FolderMissing",
                                                            {"-c", "no/a.fuz", "b.lip", "a.xwm"},
                                                            "FUZ-File",
                                                            "no/a.fuz': No such file or directory"},
                                           WriteFailureCase{"TargetIsAFolder",
                                                            {"-c", "out.fuz", "b.lip", "a.xwm"},
                                                            "FUZ-File",
                                                            "out.fuz': Is a directory"}),
                         caseName<::testing::TestParamInfo<WriteFailureCase>>);

// Both outputs are written whole before either is renamed: a failure on the XWM output leaves
// both earlier outputs as they were.
TEST(WriteFailureTest, DiskFullOnExtractLeavesBothEarlierOutputs) {
    // Five pages: four for the inputs, one for the LIP output and none for the XWM output.
    TmpfsMount disk("size=20k");
    if (!disk.mounted()) GTEST_SKIP() << kNeedsRootToMount;
    // The container's 5015 bytes take two pages and the two short files one each. The 3-byte LIP
    // output fits the fifth page; the 5000-byte XWM output finds none left.
    writeFile(disk / "a.fuz", fuzOf("lip", std::string(5000, 'x')));
    writeFile(disk / "a.lip", "earlier lip");
    writeFile(disk / "a.xwm", "earlier xwm");

    const auto result = runFuzTool(disk.path(), {"-e", "a.fuz"});

    // That the XWM file is named shows the run got past writing the LIP output.
    EXPECT_EQ(result.standardOutput, "Error: Cannot write XWM-File '" + (disk / "a.xwm").string() +
                                         "': No space left on device.\nQuitting.\n");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(entriesOf(disk.path()), (std::vector<std::string>{"a.fuz", "a.lip", "a.xwm"}));
    // Would read "lip" if the first output had been renamed before the second was written.
    EXPECT_EQ(readFile(disk / "a.lip"), "earlier lip");
    EXPECT_EQ(readFile(disk / "a.xwm"), "earlier xwm");
}

// An input that is no regular file is named as such at once; a FIFO is not waited on.
TEST(FaultTest, InputThatIsNoRegularFileIsRefusedWithoutWaiting) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder.fuz");
    // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does
    // here. A tool that simply opened its input would hang. The setup is asserted because without
    // the FIFOs the runs would only report missing files.
    ASSERT_EQ(::mkfifo((folder / "pipe.fuz").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe.xwm").c_str(), 0600), 0);
    writeFile(folder / "a.lip", "lip");
    const auto before = folder.entries();
    const std::string at = folder.path().string();
    // Covers a FIFO both as the container to extract and as a sound to pack. A folder gets a
    // message of its own, different from the one for other irregular files.
    for (const auto& [args, error] : std::vector<Case>{
             {{"-e", "folder.fuz"},
              "Error: Specified FUZ-File '" + at + "/folder.fuz' is a directory, not a file."},
             {{"-e", "pipe.fuz"},
              "Error: Cannot read FUZ-File '" + at + "/pipe.fuz': it is not a regular file."},
             {{"-c", "new.fuz", "a.lip", "pipe.xwm"},
              "Error: Cannot read XWM-File '" + at + "/pipe.xwm': it is not a regular file."}}) {
        const auto result = runFuzTool(folder.path(), args);
        EXPECT_EQ(result.standardOutput, error + "\nQuitting.\n");
        EXPECT_EQ(result.exitStatus, 1);
    }
    // Checked once after the three runs, since none of them may add or remove an entry.
    EXPECT_EQ(folder.entries(), before);
}

}  // namespace
}  // namespace tembrix::fuztool::testing
