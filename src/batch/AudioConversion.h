#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/ToolConversion.h"

namespace tembrix::batch {

// What an audio command passes to its tool for one input besides the paths.
struct AudioOptions {
    int bitRate;
    bool mono = true;
    std::optional<int> loudnessTarget{};  // LUFS, when lines are brought to one loudness
    std::optional<std::string> lip{};     // the LIP file packed with the line
    bool limit = false;                   // with a target: a limiter lets every line reach it
    std::optional<int> trimPad{};         // ms, when the silences are trimmed to a pad
    bool denoise = false;                 // background noise reduced
};

// Every audio file X of a folder, whatever its format, encoded by xwmaconv (xWMA copied as it
// is) into X.xwm, or with the X.lip beside it (any letter case; none gives an empty LIP
// block) into X.fuz, with the voice options chosen below the buttons. Inputs that share a
// name are neither converted; the summary counts the lines without a .lip and says how the
// loudness came out.
class AudioConversion : public ToolConversion {
  public:
    explicit AudioConversion(bool intoFuz) : intoFuz_(intoFuz) {}
    std::vector<std::string_view> searchedExtensions(std::string_view) const override;
    std::string filesSearched(std::string_view) const override;
    std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const override;
    ToolArguments arguments(const std::string& entryPath,
                            const UserChoices& choices) const override;
    std::vector<std::string> outputs(const std::string& entryPath) const override;
    ToolArguments arguments(const std::string& entryPath, const AudioOptions& options) const;
    bool intoFuz() const { return intoFuz_; }

  private:
    bool intoFuz_;
};

// The extensions of the files the audio commands take, whose bytes say what they hold.
std::span<const std::string_view> audioExtensions();

// The options the user chose for the audio commands.
AudioOptions audioOptions(const UserChoices& choices);

}  // namespace tembrix::batch
