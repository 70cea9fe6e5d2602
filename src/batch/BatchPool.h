#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "batch/LaunchTool.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

struct FailedFile {
    std::size_t index;  // position in the search order
    std::string error;
};

// The notices a tool gave about one file, whether it failed or not.
struct FileNotes {
    std::size_t index;  // position in the search order
    std::vector<std::string> lines;
};

// An earlier file that a new output replaced.
struct ReplacedFile {
    std::size_t index;  // position in the search order of the entry whose output replaced it
    std::filesystem::path file;
};

// A line brought to the loudness, and how.
struct LoudnessLine {
    std::size_t index;  // position in the search order
    LoudnessChange change;
};

// A line whose silences were trimmed, and how its length changed (s).
struct TrimLine {
    std::size_t index;  // position in the search order
    double change;
};

// A line the limiter worked on, and how.
struct LimiterLine {
    std::size_t index;  // position in the search order
    LimiterChange change;
};

// What became of one file of a run.
enum class FileState { NotStarted, Done, Failed, Stopped };

struct PoolResult {
    std::size_t total = 0;
    std::size_t done = 0;  // files processed, failed ones included
    bool cancelled = false;
    std::vector<FailedFile> failures;             // in search order
    std::vector<FailedFile> left{};               // entries a delete kept, in search order
    std::vector<std::size_t> stopped{};           // files a cancel stopped midway, in search order
    std::vector<FileState> states{};              // per file, in search order
    std::vector<FileNotes> notes{};               // files with notices, in search order
    std::vector<std::size_t> packedWithoutLip{};  // successful lines, in search order
    std::vector<LoudnessLine> loudness{};         // every line brought to the loudness
    std::vector<TrimLine> trimmed{};              // every line trimmed to the pad
    std::vector<LimiterLine> limited{};           // every line through the limiter
    std::vector<ReplacedFile> replaced{};         // in search order
};

// Applies `perFile` to the indices 0..total-1 with at most `workers` at once; stops
// starting new files once cancellation is requested. A file whose work was stopped on that
// request counts neither as done nor as failed; its state says it was stopped. A file a delete
// kept counts as done, is listed as left rather than failed, and its state is Failed.
PoolResult runPool(std::size_t total, unsigned workers,
                   const std::function<FileOutcome(std::size_t)>& perFile,
                   platform::BatchProgress& progress);

}  // namespace tembrix::batch
