#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "platform/TemporaryName.h"

namespace tembrix::platform {
namespace {

using testing::TempFolder;

constexpr int kNamesEach = 2000;

std::vector<std::string> drawNames(const std::filesystem::path& target) {
    std::vector<std::string> drawn;
    for (int i = 0; i < kNamesEach; ++i) {
        const auto name = temporaryPathFor(target);
        EXPECT_EQ(name.parent_path(), target.parent_path());
        drawn.push_back(name.filename().string());
    }
    return drawn;
}

// Workers of one run and the tools a batch starts draw names beside the same targets at
// once; a forked child starts from the parent's state and must still draw names of its own.
TEST(TemporaryName, NamesDrawnByThreadsAtOnceAndByAForkedChildAllDiffer) {
    TempFolder folder;
    const auto target = folder / "line.xwm";
    std::vector<std::vector<std::string>> byThread(4);
    std::vector<std::thread> threads;
    for (auto& names : byThread) threads.emplace_back([&] { names = drawNames(target); });
    for (auto& thread : threads) thread.join();

    const auto childNames = folder / "child.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        std::ofstream out(childNames);
        for (const auto& name : drawNames(target)) out << name << '\n';
        out.close();
        ::_exit(out ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    byThread.push_back(drawNames(target));
    std::ifstream in(childNames);
    std::vector<std::string> fromChild;
    for (std::string line; std::getline(in, line);) fromChild.push_back(line);
    ASSERT_EQ(fromChild.size(), static_cast<std::size_t>(kNamesEach));
    byThread.push_back(fromChild);

    std::set<std::string> distinct;
    std::size_t drawn = 0;
    for (const auto& names : byThread) {
        for (const auto& name : names) {
            EXPECT_EQ(name.rfind(".line.xwm", 0), 0u) << name;
            distinct.insert(name);
        }
        drawn += names.size();
    }
    EXPECT_EQ(distinct.size(), drawn);
}

// A name that is taken (left by an ended process, or made by another at the same moment) is
// stepped over; any other error ends the attempts at once.
TEST(TemporaryName, TakenNamesAreSteppedOverAndOtherErrorsEndTheAttempts) {
    TempFolder folder;
    const auto target = folder / "a.fuz";
    std::vector<std::filesystem::path> tried;
    std::filesystem::path created;
    auto error = createUnderFreshName(
        target,
        [&](const std::filesystem::path& candidate) {
            tried.push_back(candidate);
            return tried.size() < 4 ? std::make_error_code(std::errc::file_exists)
                                    : std::error_code{};
        },
        created);
    EXPECT_FALSE(error);
    ASSERT_EQ(tried.size(), 4u);
    EXPECT_EQ(created, tried.back());
    EXPECT_EQ(std::set<std::filesystem::path>(tried.begin(), tried.end()).size(), 4u);

    tried.clear();
    created.clear();
    error = createUnderFreshName(
        target,
        [&](const std::filesystem::path& candidate) {
            tried.push_back(candidate);
            return std::make_error_code(std::errc::permission_denied);
        },
        created);
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_EQ(tried.size(), 1u);
    EXPECT_TRUE(created.empty());
}

}  // namespace
}  // namespace tembrix::platform
