/*
 * Replaces each lowercase "trash" in an English text with "Recycle Bin", as Windows calls it.
 */
#include "platform/TrashWord.h"

#include <string_view>

namespace tembrix::platform {

std::string withTrashWord(std::string englishText) {
    static constexpr std::string_view kTrash = "trash";
    static constexpr std::string_view kRecycleBin = "Recycle Bin";
    // The search resumes behind the inserted words: after a match at 0, at 11.
    for (auto at = englishText.find(kTrash); at != std::string::npos;
         at = englishText.find(kTrash, at + kRecycleBin.size()))
        englishText.replace(at, kTrash.size(), kRecycleBin);
    return englishText;
}

}  // namespace tembrix::platform
