#include "formats/safe_save.h"

#include <algorithm>

#include "base/file.h"

namespace {

constexpr u32 kSharingMask = OF_SHARE_DENY_READ | OF_SHARE_DENY_NONE;

bool Creates(HostFileMode mode) {
    return (static_cast<u32>(mode) & OF_CREATE) != 0;
}

SaveStatus StatusOf(DWORD error) {
    return error == ERROR_SHARING_VIOLATION ? SaveStatus::InUse : SaveStatus::Failed;
}

SaveStatus TestTarget(const wchar_t* target, HostFileMode mode) {
    const auto untruncated = static_cast<HostFileMode>((static_cast<u32>(mode) & kSharingMask) | OF_READWRITE);
    OFSTRUCT info{};
    if (OpenHostFile(target, untruncated, info)) return SaveStatus::Ok;
    return info.nErrCode == ERROR_FILE_NOT_FOUND && Creates(mode) ? SaveStatus::Ok : StatusOf(info.nErrCode);
}

// A reader that lets others write may still forbid taking the file away.
bool IsHeldOpen(const wchar_t* path) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file = CreateFileW(path, DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

}  // namespace

SafeSave::~SafeSave() {
    if (ownsTemporary_) DeleteFileW(Path());
}

SaveStatus SafeSave::Begin(const wchar_t* target, HostFileMode mode) {
    if (!target) return SaveStatus::Failed;
    if (const SaveStatus status = TestTarget(target, mode); status != SaveStatus::Ok) return status;
    ownsTemporary_ = CreateTemporary(target);
    const bool ready = ownsTemporary_ && (Creates(mode) || CopyFileW(target_.data(), Path(), FALSE));
    return ready ? SaveStatus::Ok : SaveStatus::Failed;
}

// The full path is kept because the host may change the current folder while it is told of the progress.
bool SafeSave::CreateTemporary(const wchar_t* target) {
    wchar_t* fileName = nullptr;
    const DWORD length = GetFullPathNameW(target, MAX_PATH, target_.data(), &fileName);
    if (length == 0 || length >= MAX_PATH || !fileName) return false;
    PathBuffer folder{};
    std::copy(target_.data(), fileName, folder.begin());
    return GetTempFileNameW(folder.data(), L"WL", 0, temporary_.data()) != 0;
}

SaveStatus SafeSave::Commit() {
    if (!ownsTemporary_) return SaveStatus::Failed;
    // Asked first, because a replacement that fails can leave a file of its own behind.
    if (IsHeldOpen(target_.data())) return SaveStatus::InUse;
    // Replacing keeps the attributes and access rights of the old file; moving serves where there is none.
    if (!ReplaceFileW(target_.data(), Path(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        if (!MoveFileExW(Path(), target_.data(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            // After this error the old file is gone, and the temporary one is all there is.
            ownsTemporary_ = error != ERROR_UNABLE_TO_MOVE_REPLACEMENT;
            return StatusOf(error);
        }
    }
    ownsTemporary_ = false;
    return SaveStatus::Ok;
}
