/*
 * Writes one or two files through AtomicFileWriter and turns the error codes it returns into
 * FuzToolError exceptions. A writer is opened, given the parts in order and then committed. When
 * check throws before the commit, unwinding destroys the writer, which drops its temporary.
 */
#include "fuztool/WriteWholeFile.h"

#include "fuztool/FuzToolError.h"
#include "platform/AtomicFileWriter.h"

namespace tembrix::fuztool {
namespace {

void check(std::error_code error, const FileReference& file) {
    if (error)
        throw FuzToolError("Error: Cannot write " + file.description() + ": " + error.message() +
                           ".");
}

void writeParts(platform::AtomicFileWriter& writer, const FileReference& file, FileParts parts) {
    check(writer.open(), file);
    for (const auto part : parts) check(writer.write(part.data(), part.size()), file);
}

}  // namespace

void writeWholeFile(const FileReference& file, FileParts parts) {
    platform::AtomicFileWriter writer(file.fullName());
    writeParts(writer, file, parts);
    check(writer.commit(), file);
}

void writeWholeFiles(const FileReference& first, FileParts firstParts, const FileReference& second,
                     FileParts secondParts) {
    platform::AtomicFileWriter firstWriter(first.fullName());
    platform::AtomicFileWriter secondWriter(second.fullName());
    writeParts(firstWriter, first, firstParts);
    writeParts(secondWriter, second, secondParts);
    // Once the first commit succeeds, a failure of the second leaves the first file replaced.
    check(firstWriter.commit(), first);
    check(secondWriter.commit(), second);
}

}  // namespace tembrix::fuztool
