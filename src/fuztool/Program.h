#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuztool/ByteArray.h"
#include "fuztool/FileReference.h"

namespace tembrix::fuztool {

// The FUZ container tool: extracts a container into its LIP and XWM file, creates one from
// them, or replaces one of its blocks. All state of a run lives in Main's locals. The
// operations throw FuzToolError for every failure; Main prints it and ends with status 1.
class Program {
  public:
    Program() = delete;

    // Returns the exit status: 0 done, 1 after an error message, 2 after the usage text.
    static int Main(const std::vector<std::string>& args);

    static void extractFUZ(const FileReference& fuzFile);
    static void createFUZ(const FileReference& fuzFile, const FileReference& lipFile,
                          const FileReference& xwmFile);
    static void insertXWM(const FileReference& fuzFile, const FileReference& xwmFile);
    static void insertLIP(const FileReference& fuzFile, const FileReference& lipFile);
    static void fileMissing(const std::string& filetype, const std::string& filename);

    static ByteArray getLIP(const FileReference& fuzFile);
    static ByteArray getXWM(const FileReference& fuzFile);
    // Refuses blocks whose container would reach the format's size limit.
    static void checkContainerSize(const FileReference& fuzFile, std::int64_t lipSize,
                                   std::int64_t xwmSize);
    static void putFUZ(const FileReference& fuzFile, const ByteArray& lip, const ByteArray& xwm);
};

}  // namespace tembrix::fuztool
