/*
 * Builds random hidden names beside a target and offers them to a callback until one can be
 * created. The callback must create exclusively, because its file_exists answer is the only
 * collision check made here. After 16 collisions file_exists goes back to the caller, and
 * `created` is left untouched on every failure.
 */
#include "platform/TemporaryName.h"

#include <random>
#include <string>

namespace tembrix::platform {
namespace {

constexpr int kNameAttempts = 16;

std::string randomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix(8, '0');
    for (char& c : suffix) c = kAlphabet[device() % (sizeof(kAlphabet) - 1)];
    return suffix;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    using NativeString = std::filesystem::path::string_type;
    static constexpr std::size_t kNameMax = 255;
    const std::string suffix = ".tmp-" + randomSuffix();
    NativeString name(1, '.');
    // The suffix takes 5 + 8 = 13 units, so at most 255 - 1 - 13 = 241 of the target's name are
    // kept and the result never exceeds 255.
    name += target.filename().native().substr(0, kNameMax - 1 - suffix.size());
    name.append(suffix.begin(), suffix.end());
    return target.parent_path() / name;
}

std::error_code createUnderFreshName(
    const std::filesystem::path& target,
    const std::function<std::error_code(const std::filesystem::path&)>& create,
    std::filesystem::path& created) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        auto candidate = temporaryPathFor(target);
        const auto error = create(candidate);
        if (!error) {
            created = std::move(candidate);
            return {};
        }
        if (error != std::errc::file_exists) return error;
    }
    return std::make_error_code(std::errc::file_exists);
}

}  // namespace tembrix::platform
