/*
 * Gives runs their default steps: nothing to prepare, ask or finish, and the common batch summary
 * as closing message.
 */
#include "KindOfWork.h"

#include "batch/BatchSummary.h"

namespace tembrix::batch {

void RunOfWork::prepare(RunFacts&, const platform::BatchProgress&) {}

std::optional<std::string> RunOfWork::question(const RunFacts&) const {
    return std::nullopt;
}

void RunOfWork::finish(RunFacts&) {}

platform::Message RunOfWork::summary(const RunFacts& facts) const {
    return batchSummary(facts);
}

}  // namespace tembrix::batch
