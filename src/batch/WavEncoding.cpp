#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"
#include "batch/UserChoices.h"

namespace tembrix::batch {
namespace {

// xwmaconv encodes X.wav to X.xwm at the bit rate chosen below the buttons.
class WavEncoding : public ToolConversion {
  public:
    ToolArguments arguments(const std::string& entryPath,
                            const UserChoices& choices) const override {
        return {{"-b", std::to_string(choices.bitRate())},
                {entryPath, derivedPath(entryPath, "xwm")}};
    }
    std::vector<std::string> outputs(const std::string& entryPath) const override {
        return {derivedPath(entryPath, "xwm")};
    }
};

}  // namespace

const ToolConversion& wavEncoding() {
    static const WavEncoding kind;
    return kind;
}

}  // namespace tembrix::batch
