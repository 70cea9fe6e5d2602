#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AtomicFileWriter.h"

namespace tembrix::platform {
namespace {

class AtomicFileWriterTest : public ::testing::Test {
  protected:
    AtomicFileWriterTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "atomic-writer-XXXXXX";
        folder = ::mkdtemp(pattern.data());
    }
    ~AtomicFileWriterTest() override { std::filesystem::remove_all(folder); }

    std::string read(const std::filesystem::path& file) const {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
    std::size_t entryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder;
};

TEST_F(AtomicFileWriterTest, UncommittedWriteLeavesEarlierFileAndNoTemporary) {
    std::ofstream(folder / "out.bin") << "earlier";
    {
        AtomicFileWriter writer(folder / "out.bin");
        ASSERT_FALSE(writer.open());
        ASSERT_FALSE(writer.write("partial", 7));
    }
    EXPECT_EQ(read(folder / "out.bin"), "earlier");
    EXPECT_EQ(entryCount(), 1u);
}

// The temporary carries a prefix and a suffix, yet must fit wherever the target's name fits.
TEST_F(AtomicFileWriterTest, CommitReplacesTargetWithTheLongestName) {
    const auto target = folder / std::string(255, 'n');
    std::ofstream(target) << "a longer earlier content";
    AtomicFileWriter writer(target);
    ASSERT_FALSE(writer.open());
    ASSERT_FALSE(writer.write("new", 3));
    ASSERT_FALSE(writer.commit());
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(entryCount(), 1u);
}

}  // namespace
}  // namespace tembrix::platform
