/*
 * Finds the program's folder and puts a tool's bytes on disk through a writer that is opened,
 * filled and committed in that order.
 */
#include "ToolPayload.h"

#include "platform/AtomicFileWriter.h"
#include "platform/ExecutablePath.h"

namespace tembrix::batch {

std::filesystem::path GetProgramDirectory() {
    return platform::executablePath().parent_path();
}

int ExtractToolPayload(int resourceId, const std::filesystem::path& target, std::error_code& error,
                       const PayloadSource& source) {
    // Cleared first, so that a return of 0 does not carry an error left over from the caller's
    // earlier work.
    error.clear();
    const auto payload = source(resourceId);
    if (!payload) return 0;
    // Whatever an earlier file allowed, the tool is the user's alone.
    platform::AtomicFileWriter writer(target, 0700,
                                      platform::AtomicFileWriter::Permissions::AsGiven);
    // A failed open or write returns before the commit; the 1 only says that a payload was found,
    // so callers must look at `error` as well.
    if ((error = writer.open())) return 1;
    if ((error = writer.write(payload->data(), payload->size()))) return 1;
    error = writer.commit();
    return 1;
}

}  // namespace tembrix::batch
