#include "platform/win32ui/RecycleBinTrash.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <string>

#include "platform/FileDeletion.h"
#include "platform/TrashLocation.h"
#include "platform/win32/LongPath.h"

namespace tembrix::platform {

bool RecycleBinTrash::available(const std::filesystem::path& folder) const {
    return hasTrashFor(folder);
}

std::string RecycleBinTrash::moveToTrash(const std::filesystem::path& entry) {
    if (const auto refusal = deletionRefusal(entry)) return refusal.message();
    // The shell takes a list of names, each closed by a null, the list by a second one.
    std::wstring names = std::filesystem::absolute(entry).wstring();
    names.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    const int result = ::SHFileOperationW(&operation);
    if (result != 0 || operation.fAnyOperationsAborted)
        return "the Recycle Bin did not take it (shell error " + std::to_string(result) + ")";
    // The shell can report success and leave the file (wine does so past 260 characters once
    // the trash folder has gone); what counts is whether the file is still there.
    if (::GetFileAttributesW(systemPath(entry).c_str()) != INVALID_FILE_ATTRIBUTES)
        return "the Recycle Bin did not take it: the file is still there";
    return {};
}

}  // namespace tembrix::platform
