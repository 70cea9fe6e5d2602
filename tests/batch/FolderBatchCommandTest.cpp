#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "batch/FolderBatchCommand.h"

namespace tembrix::batch {
namespace {

// What every row must be for the front ends and tembrix-cli to use it: an id of its own that
// finds it, a script name of its own, a search suffix, texts, and a tool wherever its kind
// starts one.
TEST(FolderBatchCommand, EveryRowCanBeFoundAndRunByItsIdAndItsName) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& command : folderBatchCommands()) {
        SCOPED_TRACE(command.caption);
        EXPECT_TRUE(ids.insert(command.buttonId).second) << "id taken twice";
        EXPECT_EQ(&commandForButton(command.buttonId), &command);
        EXPECT_TRUE(isCommandButton(command.buttonId));
        ASSERT_NE(command.scriptName, nullptr);
        EXPECT_TRUE(names.insert(command.scriptName).second) << "script name taken twice";
        EXPECT_EQ(commandForScriptName(command.scriptName), &command);
        EXPECT_NE(command.scriptHelp, nullptr);
        EXPECT_EQ(std::string(command.searchSuffix).rfind("\\*.", 0), 0u);
        for (const char* text : {command.caption, command.promptTitle, command.completionText})
            EXPECT_NE(std::string(text), "");
        EXPECT_EQ(command.payload.has_value(), !command.deletes());
        EXPECT_FALSE(command.searchedExtensions().empty());
    }
    EXPECT_EQ(scriptCommands().size(), folderBatchCommands().size());
    EXPECT_FALSE(isCommandButton(999));
    EXPECT_THROW(commandForButton(999), std::out_of_range);
    EXPECT_EQ(commandForScriptName("no-such-command"), nullptr);
}

}  // namespace
}  // namespace tembrix::batch
