#include "platform/win32ui/RegistrySettingsStore.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace tembrix::platform {
namespace {

// A renamed copy of the executable keeps the same settings, so the key is fixed.
constexpr wchar_t kSettingsKey[] = L"Software\\Tembrix";

}  // namespace

std::optional<std::string> RegistrySettingsStore::value(const std::string& key) const {
    const std::wstring name = widen(key);
    DWORD size = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), RRF_RT_REG_SZ, nullptr,
                       nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), RRF_RT_REG_SZ, nullptr,
                       text.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The size counts the closing null.
    text.resize(size / sizeof(wchar_t) > 0 ? size / sizeof(wchar_t) - 1 : 0);
    return narrow(text);
}

// A setting that cannot be kept is only a convenience lost, so failures are not reported.
void RegistrySettingsStore::setValue(const std::string& key, const std::string& value) {
    const std::wstring text = widen(value);
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, widen(key).c_str(), REG_SZ, text.c_str(),
                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace tembrix::platform
