/*
 * Copies a resource of type TOOL out of the running executable, or returns nothing if it is
 * absent.
 */
#include "platform/ResourcePayloads.h"

#include <windows.h>

namespace tembrix::platform {

std::optional<std::vector<unsigned char>> findToolPayload(int resourceId) {
    const HRSRC resource = ::FindResourceW(nullptr, MAKEINTRESOURCEW(resourceId), L"TOOL");
    if (resource == nullptr) return std::nullopt;
    const HGLOBAL loaded = ::LoadResource(nullptr, resource);
    const auto* bytes = static_cast<const unsigned char*>(::LockResource(loaded));
    if (bytes == nullptr) return std::nullopt;
    // The locked bytes belong to the loaded module and need no release; the copy is the caller's
    // own.
    return std::vector<unsigned char>(bytes, bytes + ::SizeofResource(nullptr, resource));
}

}  // namespace tembrix::platform
