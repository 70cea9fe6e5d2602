#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "batch/FolderBatchCommand.h"

namespace tembrix::cli {

// What the command line of tembrix-cli asks for.
struct ScriptOptions {
    bool showHelp = false;
    const batch::FolderBatchCommand* command = nullptr;
    std::filesystem::path folder;
    bool recursive = false;
    int bitRate = 0;    // 0: the dialog's default
    unsigned jobs = 0;  // 0: as many as the dialog runs
    bool json = false;
    bool yes = false;
    std::optional<bool> mono;           // the audio commands; none: the dialog's default
    std::optional<int> loudnessTarget;  // LUFS, when the audio commands even out loudness
    bool limit = false;                 // with a loudness: the limiter lets lines reach it
    std::optional<int> trimPad;         // ms, when the audio commands trim the silences
    bool denoise = false;
};

// Parses the arguments after the program name; on a usage error returns none with the reason
// in `error`.
std::optional<ScriptOptions> parseScriptOptions(std::span<const std::string> arguments,
                                                std::string& error);

// The --help text: the synopsis, every command of the command table with what it does, and
// the options.
std::string usageText();

}  // namespace tembrix::cli
