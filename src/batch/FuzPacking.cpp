#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"

namespace tembrix::batch {
namespace {

// fuztool packs X.xwm with the X.lip beside it into X.fuz.
class FuzPacking : public ToolConversion {
  public:
    ToolArguments arguments(const std::string& entryPath, const UserChoices&) const override {
        return {{"-c"}, {derivedPath(entryPath, "fuz"), entryPath, derivedPath(entryPath, "lip")}};
    }
    std::vector<std::string> outputs(const std::string& entryPath) const override {
        return {derivedPath(entryPath, "fuz")};
    }
};

}  // namespace

const ToolConversion& fuzPacking() {
    static const FuzPacking kind;
    return kind;
}

}  // namespace tembrix::batch
