/*
 * Checks that an output is replaced whole on commit or left as it was, using real files, links, a
 * pipe, a socket and a killed child process. A writer goes through open, write and commit, whose
 * error codes are false on success; destroying it before commit discards the bytes. Each test
 * works in a new folder made by the fixture, and the number of entries there shows whether a
 * temporary stayed behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/OutputRefusal.h"

namespace tembrix::platform {
namespace {

class AtomicFileWriterTest : public ::testing::Test {
  protected:
    AtomicFileWriterTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "atomic-writer-XXXXXX";
        // mkdtemp overwrites the six X's in place and returns the same buffer, so it needs a
        // modifiable string; folder keeps its own copy.
        folder = ::mkdtemp(pattern.data());
    }
    ~AtomicFileWriterTest() override { std::filesystem::remove_all(folder); }

    // A file that cannot be opened reads as an empty string, just like an empty file, so the tests
    // compare with non-empty text.
    std::string read(const std::filesystem::path& file) const {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
    // Counts hidden names too but does not descend, so a temporary left in a subfolder needs a
    // count of its own.
    std::size_t entryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }
    // Returns the first error and leaves the rest undone; the writer's destructor then cleans up.
    static std::error_code writeWhole(const std::filesystem::path& target, const std::string& bytes,
                                      mode_t mode = 0666) {
        AtomicFileWriter writer(target, mode);
        if (const auto error = writer.open()) return error;
        if (const auto error = writer.write(bytes.data(), bytes.size())) return error;
        return writer.commit();
    }
    // stat follows links, so a link gives its target's mode. The mask drops the file type bits,
    // and a failed stat gives 0.
    static mode_t modeOf(const std::filesystem::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    std::filesystem::path folder;
};

TEST_F(AtomicFileWriterTest, UncommittedWriteLeavesEarlierFileAndNoTemporary) {
    std::ofstream(folder / "out.bin") << "earlier";
    {
        // The block destroys the writer before the folder is inspected.
        AtomicFileWriter writer(folder / "out.bin");
        ASSERT_FALSE(writer.open());
        ASSERT_FALSE(writer.write("partial", 7));
    }
    EXPECT_EQ(read(folder / "out.bin"), "earlier");
    EXPECT_EQ(entryCount(), 1u);
}

// The temporary carries a prefix and a suffix, yet must fit wherever the target's name fits.
TEST_F(AtomicFileWriterTest, CommitReplacesTargetWithTheLongestName) {
    // Common Linux file systems allow names of at most 255 bytes, so anything added to this one
    // would make it too long.
    const auto target = folder / std::string(255, 'n');
    // Longer than the new bytes on purpose: writing in place without truncating would leave
    // "newonger earlier content".
    std::ofstream(target) << "a longer earlier content";
    AtomicFileWriter writer(target);
    ASSERT_FALSE(writer.open());
    ASSERT_FALSE(writer.write("new", 3));
    ASSERT_FALSE(writer.commit());
    EXPECT_EQ(read(target), "new");
    // The writer is still alive here, so commit itself must have left no temporary, without help
    // from the destructor.
    EXPECT_EQ(entryCount(), 1u);
}

// A new target is named without a rename; one that another writer made meanwhile is still
// replaced whole rather than refused or half kept.
TEST_F(AtomicFileWriterTest, ATargetThatAppearsBeforeCommitIsReplacedWhole) {
    AtomicFileWriter writer(folder / "out.bin");
    ASSERT_FALSE(writer.open());
    ASSERT_FALSE(writer.write("new bytes", 9));
    std::ofstream(folder / "out.bin") << "made meanwhile, and longer";
    ASSERT_FALSE(writer.commit());
    EXPECT_EQ(read(folder / "out.bin"), "new bytes");
    EXPECT_EQ(entryCount(), 1u);
}

TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    for (const mode_t mode : {0600, 0640, 0200, 0755, 0666}) {
        // The mode is written in decimal, so 0600 gives "mode384"; the names need only differ.
        const auto target = folder / ("mode" + std::to_string(mode));
        std::ofstream(target) << "earlier";
        // chmod sets the bits exactly, whereas the mode of a file made by ofstream depends on the
        // umask.
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_FALSE(writeWhole(target, "new"));
        EXPECT_EQ(read(target), "new");
        EXPECT_EQ(modeOf(target), mode) << std::oct << mode;
    }
    // The umask belongs to the whole process, so it is restored before the check. The write
    // between uses EXPECT because a failing ASSERT would return with 022 still set. 0666 without
    // 022 leaves 0644.
    const mode_t umask = ::umask(022);
    EXPECT_FALSE(writeWhole(folder / "fresh", "new", 0666));
    ::umask(umask);
    EXPECT_EQ(modeOf(folder / "fresh"), 0644u);

    std::ofstream(folder / "tool") << "stale";
    // With AsGiven the owner's execute bit must come from the 0700 passed here, since the stale
    // file was made without it.
    AtomicFileWriter tool(folder / "tool", 0700, AtomicFileWriter::Permissions::AsGiven);
    ASSERT_FALSE(tool.open());
    ASSERT_FALSE(tool.commit());
    EXPECT_EQ(modeOf(folder / "tool") & 0700, 0700u);
}

TEST_F(AtomicFileWriterTest, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    std::filesystem::create_directories(folder / "real" / "deeper");
    std::ofstream(folder / "real" / "deeper" / "file.wav") << "earlier";
    ::chmod((folder / "real" / "deeper" / "file.wav").c_str(), 0640);
    std::filesystem::create_symlink("real/deeper/file.wav", folder / "relative.wav");
    // Two steps lead to the file: chained.wav to relative.wav, then on to real/deeper/file.wav,
    // which is resolved from the link's own folder.
    std::filesystem::create_symlink(folder / "relative.wav", folder / "chained.wav");

    for (const char* link : {"relative.wav", "chained.wav"}) {
        ASSERT_FALSE(writeWhole(folder / link, std::string("through ") + link)) << link;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
        EXPECT_EQ(read(folder / "real" / "deeper" / "file.wav"), std::string("through ") + link);
    }
    EXPECT_EQ(modeOf(folder / "real" / "deeper" / "file.wav"), 0640u);
    // The three are real, relative.wav and chained.wav; the next check looks for a temporary
    // beside the real file.
    EXPECT_EQ(entryCount(), 3u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real" / "deeper"),
                            std::filesystem::directory_iterator()),
              1);
}

// Outputs that are not ours to replace: each is refused before anything is written.
TEST_F(AtomicFileWriterTest, RefusesTargetsThatAreNotWritableRegularFiles) {
    // A blocking open of a pipe for writing waits for a reader, and none comes here, so a writer
    // that simply opened its target would hang.
    ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0644), 0);
    std::filesystem::create_symlink("missing/nowhere.wav", folder / "dangling.wav");
    std::filesystem::create_symlink("pipe.wav", folder / "to-pipe.wav");
    std::ofstream(folder / "locked.wav") << "earlier";
    ::chmod((folder / "locked.wav").c_str(), 0444);
    std::filesystem::create_directories(folder / "folder.wav");
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "socket.wav").string();
    // Strictly less, because strcpy also copies the terminating zero.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // bind creates the socket's entry in the folder, and closing the descriptor later does not
    // remove it.
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::size_t entries = entryCount();

    const struct {
        std::filesystem::path target;
        // Error codes compare by category as well as value, so the folder case expects the generic
        // category.
        std::error_code expected;
    } cases[] = {
        {folder / "pipe.wav", OutputRefusal::NotARegularFile},
        {folder / "to-pipe.wav", OutputRefusal::NotARegularFile},
        {folder / "socket.wav", OutputRefusal::NotARegularFile},
        {folder / "dangling.wav", OutputRefusal::DanglingLink},
        {folder / "locked.wav", OutputRefusal::ReadOnly},
        {folder / "folder.wav", std::make_error_code(std::errc::is_a_directory)},
    };
    for (const auto& refused : cases) {
        AtomicFileWriter writer(refused.target);
        EXPECT_EQ(writer.open(), refused.expected) << refused.target;
        // After a refused open, write and commit must fail too, so a caller that overlooked the
        // first error cannot take the output for written.
        EXPECT_TRUE(writer.write("x", 1)) << refused.target;
        EXPECT_TRUE(writer.commit()) << refused.target;
    }
    ::close(socketFd);
    EXPECT_EQ(read(folder / "locked.wav"), "earlier");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(entryCount(), entries);
}

// The unnamed temporary dies with the process: a writer killed mid-write leaves no trace.
TEST_F(AtomicFileWriterTest, AWriterKilledMidWriteLeavesOnlyTheEarlierFile) {
    const int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    // A temporary with a name would outlive SIGKILL, which lets no cleanup run, so the test needs
    // a file system with unnamed ones.
    if (probe < 0) GTEST_SKIP() << "the file system under " << folder << " has no O_TMPFILE";
    ::close(probe);
    std::ofstream(folder / "out.wav") << "earlier";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter writer(folder / "out.wav");
        // _exit skips destructors; a normal exit path through the fixture would delete the folder
        // the parent still has to inspect.
        if (writer.open() || writer.write(std::string(1 << 20, 'p').data(), 1 << 20)) ::_exit(1);
        ::write(ready[1], "r", 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char signal = 0;
    // Waits until the child has written its 1048576 bytes. With the parent's write end closed, a
    // child that failed early gives 0 here instead of blocking the read.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by now, so its descriptors are closed and the unnamed file is
    // gone.
    EXPECT_EQ(read(folder / "out.wav"), "earlier");
    EXPECT_EQ(entryCount(), 1u);
}

}  // namespace
}  // namespace tembrix::platform
