#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"

namespace tembrix::batch {
namespace {

// xwmaconv decodes X.xwm to X.wav; no option changes a decode.
class XwmDecoding : public ToolConversion {
  public:
    ToolArguments arguments(const std::string& entryPath, const UserChoices&) const override {
        return {{}, {entryPath, derivedPath(entryPath, "wav")}};
    }
    std::vector<std::string> outputs(const std::string& entryPath) const override {
        return {derivedPath(entryPath, "wav")};
    }
};

}  // namespace

const ToolConversion& xwmDecoding() {
    static const XwmDecoding kind;
    return kind;
}

}  // namespace tembrix::batch
