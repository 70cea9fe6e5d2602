#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/FileOutcome.h"
#include "platform/FileTrash.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

class ExtractedTool;
class UserChoices;
struct RunFacts;

// What a run hands the work of its command.
struct WorkSetting {
    const ExtractedTool* tool;  // the command's tool; none for a command that starts none
    const UserChoices& choices;
    platform::FileTrash* trash;  // the desktop's trash; none where the run has no trash at all
};

// The work of one run of a command over the entries its search found. The run calls it in
// this order: prepare, question (asked only when it has one), workOn for every entry, finish,
// summary. workOn is called from several workers at once, one entry each.
class RunOfWork {
  public:
    virtual ~RunOfWork() = default;
    // Learns what the work needs of all the entries before any is worked on.
    virtual void prepare(RunFacts& facts, const platform::BatchProgress& progress);
    // What to ask the user before anything is written or removed; none to go straight on.
    virtual std::optional<std::string> question(const RunFacts& facts) const;
    // Whether `prepare` already settled what became of every entry, so that there is
    // nothing to ask or work on.
    virtual bool settled() const { return false; }
    // How many entries are worked on at once, given how many tool processes may run.
    virtual unsigned workersAtOnce(unsigned processes) const { return processes; }
    virtual FileOutcome workOn(const RunFacts& facts, std::size_t index,
                               const std::filesystem::path& entry,
                               const platform::BatchProgress& progress) const = 0;
    // Learns what only all the outcomes together show.
    virtual void finish(RunFacts& facts);
    // The closing message of a run that went through its entries.
    virtual platform::Message summary(const RunFacts& facts) const;
};

// A kind of work a command row names: what it searches for and how a run of it goes. Kinds
// are constant and shared by the rows; what one run learns lives in its RunOfWork.
class KindOfWork {
  public:
    virtual ~KindOfWork() = default;
    // The extensions a command of this kind searches for, given the row's own.
    virtual std::vector<std::string_view> searchedExtensions(std::string_view extension) const {
        return {extension};
    }
    // How the messages name the files it searches for, given the row's own extension: ".fuz",
    // or "audio" in the user's language.
    virtual std::string filesSearched(std::string_view extension) const {
        return std::string(extension);
    }
    virtual std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const = 0;
    // What a run of this kind does to the folder, for those who report on it (JSON, the
    // summary): writes outputs beside its inputs, removes the files it found, or only reads.
    virtual bool writesOutputs() const { return false; }
    virtual bool removesFiles() const { return false; }
    virtual bool readsOnly() const { return false; }
};

}  // namespace tembrix::batch
