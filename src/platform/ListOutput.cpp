#include "platform/ListOutput.h"

#include <algorithm>
#include <cstdlib>

namespace tembrix::platform {

std::string listMarker(std::span<const unsigned char, 16> bits) {
    std::string marker;
    for (const unsigned char bit : bits) {
        marker += "0123456789abcdef"[bit >> 4];
        marker += "0123456789abcdef"[bit & 15];
    }
    return marker;
}

bool ListOutput::take(std::string_view bytes, int& status) {
    pending_.append(bytes);
    const auto start = pending_.find(end_);
    if (start == std::string::npos) {
        keep(pending_.size() - std::min(pending_.size(), end_.size() - 1));
        return false;
    }
    keep(start);
    const auto lineEnd = pending_.find('\n', end_.size());
    if (lineEnd == std::string::npos) return false;
    status = std::atoi(pending_.c_str() + end_.size());
    ended_ = true;
    return true;
}

std::string ListOutput::text() {
    if (!ended_) keep(pending_.size());
    return std::move(text_);
}

void ListOutput::keep(std::size_t count) {
    const auto room = kLimit - std::min(kLimit, text_.size());
    text_.append(pending_, 0, std::min(room, count));
    pending_.erase(0, count);
}

}  // namespace tembrix::platform
