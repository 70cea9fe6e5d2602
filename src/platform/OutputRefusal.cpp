/*
 * Gives OutputRefusal its own std::error_category, so that a refusal travels as a std::error_code
 * and message() supplies its text.
 */
#include "OutputRefusal.h"

#include <string>

namespace tembrix::platform {
namespace {

class OutputRefusalCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "output refusal"; }
    std::string message(int value) const override {
        switch (static_cast<OutputRefusal>(value)) {
            case OutputRefusal::NotARegularFile:
                return "not a regular file (a device, pipe or socket)";
            case OutputRefusal::DanglingLink:
                return "a symbolic link to a file that does not exist";
            case OutputRefusal::ReadOnly:
                return "the file is read-only";
        }
        // Reached for a number that matches no enumerator.
        return "refused output";
    }
};

}  // namespace

std::error_code make_error_code(OutputRefusal refusal) {
    // Static because an error_code keeps a pointer to its category and categories compare by
    // address.
    static const OutputRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

}  // namespace tembrix::platform
