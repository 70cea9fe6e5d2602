#include "text/FillIn.h"

namespace tembrix::text {

std::string fillIn(std::string text, std::initializer_list<std::string> arguments) {
    // One pass from left to right, so that an argument holding "%1" is never filled in again.
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = at + 1;
        std::size_t number = 0;
        while (text[at] == '%' && end < text.size() && text[end] >= '0' && text[end] <= '9')
            number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
        if (number >= 1 && number <= arguments.size()) {
            result += *(arguments.begin() + (number - 1));
            at = end - 1;
        } else {
            result += text[at];
        }
    }
    return result;
}

}  // namespace tembrix::text
