#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "batch/RunFolderBatch.h"
#include "batch/TextLookup.h"
#include "batch/ToolReportText.h"
#include "batch/UserChoices.h"
#include "cli/ConsoleText.h"
#include "cli/ConsoleUserInterface.h"
#include "cli/RunReport.h"
#include "cli/ScriptOptions.h"
#include "platform/Console.h"
#include "platform/DesktopTrash.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"
#include "platform/WholePath.h"

namespace {

using namespace tembrix;

int usageError(const std::string& reason) {
    platform::writeText(
        platform::ConsoleStream::Error,
        "tembrix-cli: " +
            batch::fillIn(batch::translate("ConsoleRun", "%1（tembrix-cli --help 显示用法）"),
                          {reason}) +
            "\n");
    return 2;
}

// What a run said, for people: the closing message of a run that went through, with its
// details, goes into `report` for standard output unless JSON stands there instead; any other
// message (a folder that cannot be read, a refusal) to standard error at once.
void printMessages(const std::vector<platform::Message>& messages, bool ranThrough, bool json,
                   std::string& report) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const bool summary = ranThrough && i + 1 == messages.size();
        if (summary && json) continue;
        std::string text = messages[i].text + "\n";
        if (!messages[i].details.empty()) text += "\n" + messages[i].details + "\n";
        if (summary)
            report += text;
        else
            platform::writeText(platform::ConsoleStream::Error, text);
    }
}

// Runs the command; what standard output is to hold goes into `report`.
int run(const cli::ScriptOptions& options, std::string& report) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error))
        return usageError(batch::fillIn(batch::translate("ConsoleRun", "“%1”不是文件夹"),
                                        {platform::utf8FromPath(options.folder)}));
    platform::MemorySettingsStore settings;
    batch::UserChoices choices(settings);
    choices.setIncludeSubfolders(options.recursive);
    if (options.bitRate != 0) choices.setBitRate(options.bitRate);
    if (options.mono) choices.setMono(*options.mono);
    if (options.loudnessTarget) {
        choices.setEvenLoudness(true);
        choices.setLoudnessTarget(*options.loudnessTarget);
    }
    choices.setLimitPeaks(options.limit);
    if (options.trimPad) {
        choices.setTrimSilence(true);
        choices.setTrimPad(*options.trimPad);
    }
    choices.setReduceNoise(options.denoise);
    batch::BatchEnvironment environment = batch::defaultBatchEnvironment();
    if (options.jobs != 0) environment.maxProcesses = options.jobs;
    const auto trash = platform::desktopTrash();
    environment.settings = &settings;
    environment.trash = trash.get();
    cli::ConsoleUserInterface ui(options.yes);
    // The tools run in a folder of their own, so they are handed whole paths.
    std::error_code ignored;
    const batch::RunFacts facts = batch::RunFolderBatch(
        *options.command, ui, environment, platform::wholePath(options.folder, ignored));
    const bool ranThrough = !facts.ended && !facts.declined;
    if (options.json && ranThrough) report = cli::jsonLines(facts);
    printMessages(ui.messages(), ranThrough, options.json, report);
    return cli::exitStatus(facts, platform::interruptRequested());
}

// Writes the report and closes standard output, so that a full disk, a closed stream or a
// reader that went away is seen, even where it shows only at the flush or the close; says so
// on standard error. False when the report did not reach its place whole.
bool writeReport(const std::string& report) {
    int failure = 0;
    if (!platform::writeText(platform::ConsoleStream::Output, report))
        failure = errno ? errno : EIO;
    if (std::fflush(stdout) != 0 && failure == 0) failure = errno;
    const bool failed = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 && failure == 0) failure = errno;
    if (!failed && failure == 0) return true;
    const std::string reason = std::generic_category().message(failure != 0 ? failure : EIO);
    platform::writeText(platform::ConsoleStream::Error,
                        "tembrix-cli: " +
                            batch::fillIn(batch::translate("ConsoleRun", "无法写出报告：%1"),
                                          {batch::toolReportText(reason)}) +
                            "\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    platform::prepareConsole();
    batch::setTextLookup(&cli::consoleText);
    const auto arguments = platform::programArguments(argc, argv);
    std::string error;
    const auto options = cli::parseScriptOptions(arguments, error);
    if (!options) return usageError(error);
    std::string report;
    int status = 0;
    if (options->showHelp)
        report = cli::usageText();
    else
        status = run(*options, report);
    // An interrupt still says so; a report that was lost is a failure of the run.
    return writeReport(report) || status == 130 ? status : 1;
}
