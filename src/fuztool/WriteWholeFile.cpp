#include "fuztool/WriteWholeFile.h"

#include "fuztool/FuzToolError.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Utf8Path.h"

namespace tembrix::fuztool {
namespace {

void check(std::error_code error, const FileReference& file) {
    if (error)
        throw FuzToolError("Error: Cannot write " + file.description() + ": " + error.message() +
                           ".");
}

}  // namespace

void writeWholeFile(const FileReference& file,
                    std::initializer_list<std::span<const unsigned char>> parts) {
    platform::AtomicFileWriter writer(platform::pathFromUtf8(file.fullName()));
    check(writer.open(), file);
    for (const auto part : parts) check(writer.write(part.data(), part.size()), file);
    check(writer.commit(), file);
}

}  // namespace tembrix::fuztool
