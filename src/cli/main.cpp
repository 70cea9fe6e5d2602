#include <cstdio>
#include <string>
#include <vector>

#include "batch/RunFolderBatch.h"
#include "batch/TextLookup.h"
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

namespace {

using namespace tembrix;

int usageError(const std::string& reason) {
    std::fprintf(stderr, "tembrix-cli: %s (tembrix-cli --help shows the usage)\n", reason.c_str());
    return 2;
}

// What a run said, for people: the closing message of a run that went through, with its
// details, on standard output unless JSON stands there instead; any other message (a folder
// that cannot be read, a refusal) on standard error.
void printMessages(const std::vector<platform::Message>& messages, bool ranThrough, bool json) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const bool summary = ranThrough && i + 1 == messages.size();
        if (summary && json) continue;
        std::FILE* stream = summary ? stdout : stderr;
        std::fprintf(stream, "%s\n", messages[i].text.c_str());
        if (!messages[i].details.empty())
            std::fprintf(stream, "\n%s\n", messages[i].details.c_str());
    }
}

int run(const cli::ScriptOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error))
        return usageError("'" + platform::utf8FromPath(options.folder).append("' is not a folder"));
    platform::MemorySettingsStore settings;
    batch::UserChoices choices(settings);
    choices.setIncludeSubfolders(options.recursive);
    if (options.bitRate != 0) choices.setBitRate(options.bitRate);
    if (options.mono) choices.setMono(*options.mono);
    if (options.loudnessTarget) {
        choices.setEvenLoudness(true);
        choices.setLoudnessTarget(*options.loudnessTarget);
    }
    batch::BatchEnvironment environment = batch::defaultBatchEnvironment();
    if (options.jobs != 0) environment.maxProcesses = options.jobs;
    const auto trash = platform::desktopTrash();
    environment.settings = &settings;
    environment.trash = trash.get();
    cli::ConsoleUserInterface ui(options.yes);
    // The tools run in a folder of their own, so they are handed whole paths.
    const batch::RunFacts facts = batch::RunFolderBatch(*options.command, ui, environment,
                                                        std::filesystem::absolute(options.folder));
    const bool ranThrough = !facts.ended && !facts.declined;
    if (options.json && ranThrough) std::fputs(cli::jsonLines(facts).c_str(), stdout);
    printMessages(ui.messages(), ranThrough, options.json);
    std::fflush(stdout);
    return cli::exitStatus(facts, platform::interruptRequested());
}

}  // namespace

int main(int argc, char** argv) {
    platform::prepareConsole();
    batch::setTextLookup(&cli::consoleText);
    const auto arguments = platform::programArguments(argc, argv);
    std::string error;
    const auto options = cli::parseScriptOptions(arguments, error);
    if (!options) return usageError(error);
    if (options->showHelp) {
        std::fputs(cli::usageText().c_str(), stdout);
        return 0;
    }
    return run(*options);
}
