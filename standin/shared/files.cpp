// OpenFile for UTF-16 names, and finding libraries.
#include "standin/shared/state.h"

namespace {

constexpr u32 kAccessMask = OF_WRITE | OF_READWRITE;
constexpr u32 kSharingMask = OF_SHARE_DENY_READ | OF_SHARE_DENY_NONE;
constexpr HFILE kDoneWithoutHandle = 1;

DWORD AccessOf(u32 mode) {
    if ((mode & OF_CREATE) || (mode & kAccessMask) == OF_READWRITE) return GENERIC_READ | GENERIC_WRITE;
    return (mode & kAccessMask) == OF_WRITE ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingOf(u32 mode) {
    switch (mode & kSharingMask) {
    case OF_SHARE_EXCLUSIVE: return 0;
    case OF_SHARE_DENY_WRITE: return FILE_SHARE_READ;
    case OF_SHARE_DENY_READ: return FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

// The record has room for a short path only; a longer one is cut.
bool StoreFullPath(const wchar_t* name, OFSTRUCT& info) {
    std::wstring path(GetFullPathNameW(name, 0, nullptr, nullptr), L'\0');
    if (!GetFullPathNameW(name, static_cast<DWORD>(path.size()), path.data(), nullptr)) return false;
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, info.szPathName, OFS_MAXPATHNAME - 1, nullptr, nullptr);
    return true;
}

HFILE Open(const wchar_t* name, u32 mode) {
    if (mode & OF_PARSE) return kDoneWithoutHandle;
    if (mode & OF_DELETE) return DeleteFileW(name) ? kDoneWithoutHandle : HFILE_ERROR;
    if (mode & OF_EXIST) return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES ? kDoneWithoutHandle : HFILE_ERROR;
    const bool creates = (mode & OF_CREATE) != 0;
    const DWORD access = creates && cues.CreatedFileUnwritable.Strikes() ? GENERIC_READ : AccessOf(mode);
    return HandleToLong(CreateFileW(name, access, SharingOf(mode), nullptr, creates ? CREATE_ALWAYS : OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

HFILE WINAPI HostShrFileOpen(const wchar_t* name, OFSTRUCT* info, HostFileMode mode) {
    *info = {};
    info->cBytes = sizeof *info;
    if (cues.FileOpenFailure.Strikes()) {
        info->nErrCode = cues.FileOpenError;
        return HFILE_ERROR;
    }
    const HFILE file = StoreFullPath(name, *info) ? Open(name, static_cast<u32>(mode)) : HFILE_ERROR;
    if (file == HFILE_ERROR) info->nErrCode = static_cast<WORD>(GetLastError());
    return file;
}

BOOL WINAPI HostShrFindLibrary(const wchar_t* fileName) {
    if (!fileName || cues.HiddenLibraries.contains(UpperCase(fileName))) return FALSE;
    return GetModuleHandleW(fileName) || SearchPathW(nullptr, fileName, L".dll", 0, nullptr, nullptr) != 0;
}
