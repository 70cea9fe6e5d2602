/*
 * Checks that a choice written through one QtSettingsStore is read back by another from a file in
 * the configuration folder, and that a pipe or folder in that file's place stays untouched while
 * values still last within one object.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <filesystem>

#include "TestFiles.h"
#include "platform/qt/QtSettingsStore.h"

namespace tembrix::platform {
namespace {

using testing::TempFolder;

class QtSettingsStoreTest : public ::testing::Test {
  protected:
    // Redirects the settings path into this test's own folder; the directory made here carries the
    // organization name because the expected path contains it.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        QCoreApplication::setOrganizationName(QStringLiteral("TembrixTest"));
        std::filesystem::create_directories(config / "TembrixTest");
    }

    std::filesystem::path file() const {
        return QFile::encodeName(QtSettingsStore::settingsFile()).toStdString();
    }

    TempFolder config;
};

TEST_F(QtSettingsStoreTest, ChoicesLastInTheUsersSettingsFile) {
    EXPECT_EQ(file(), config / "TembrixTest" / "Tembrix.conf");
    // Separate store objects write and read, so the value cannot come from a member of the first
    // one.
    QtSettingsStore().setValue("bitRate", "48000");
    EXPECT_EQ(QtSettingsStore().value("bitRate"), "48000");
    EXPECT_TRUE(std::filesystem::is_regular_file(file()));
}

// A pipe in the file's place would block the start for good; a folder would lose every choice.
TEST_F(QtSettingsStoreTest, AnythingButARegularFileIsLeftAloneAndChoicesLastTheRun) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        // Clears the first pass's pipe before the second; remove_all accepts a path that does not
        // exist.
        std::filesystem::remove_all(file());
        if (pipe)
            ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
        else
            std::filesystem::create_directory(file());
        QtSettingsStore settings;
        EXPECT_EQ(settings.value("bitRate"), std::nullopt);
        settings.setValue("bitRate", "48000");
        EXPECT_EQ(settings.value("bitRate"), "48000");
        EXPECT_EQ(std::filesystem::is_fifo(file()), pipe);
        EXPECT_EQ(std::filesystem::is_directory(file()), !pipe);
    }
}

}  // namespace
}  // namespace tembrix::platform
