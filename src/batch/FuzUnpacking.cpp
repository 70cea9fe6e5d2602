#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"

namespace tembrix::batch {
namespace {

// fuztool writes X.lip and X.xwm beside X.fuz, named after it.
class FuzUnpacking : public ToolConversion {
  public:
    ToolArguments arguments(const std::string& entryPath, const UserChoices&) const override {
        return {{"-e"}, {entryPath}};
    }
    std::vector<std::string> outputs(const std::string& entryPath) const override {
        return {derivedPath(entryPath, "lip"), derivedPath(entryPath, "xwm")};
    }
    bool outputsFollowInput() const override { return true; }
};

}  // namespace

const ToolConversion& fuzUnpacking() {
    static const FuzUnpacking kind;
    return kind;
}

}  // namespace tembrix::batch
