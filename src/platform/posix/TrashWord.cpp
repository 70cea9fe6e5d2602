/*
 * Returns the text unchanged, so the English wording stands as given.
 */
#include "platform/TrashWord.h"

namespace tembrix::platform {

std::string withTrashWord(std::string englishText) {
    return englishText;
}

}  // namespace tembrix::platform
