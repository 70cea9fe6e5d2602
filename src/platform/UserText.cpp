/*
 * Passes source texts through an installable lookup, or returns them unchanged, and fills numbered
 * placeholders. The atomic pointer is read once per translation, so a concurrent reset cannot make
 * it null between the test and the call.
 */
#include "platform/UserText.h"

#include <atomic>

namespace tembrix::platform {
namespace {

std::atomic<UserText::Lookup> installedLookup{nullptr};

}  // namespace

void UserText::setLookup(Lookup lookup) {
    installedLookup = lookup;
}

std::string UserText::translate(const char* context, const char* source) {
    const Lookup lookup = installedLookup;
    return lookup ? lookup(context, source) : std::string(source);
}

std::string UserText::fill(const std::string& text, std::initializer_list<std::string> arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A character below '1' wraps to a huge index, but the tests below reject it. With two
        // arguments, "%3" stays as written.
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            filled += arguments.begin()[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace tembrix::platform
