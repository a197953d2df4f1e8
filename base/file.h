// Owning a file that the host has opened, and moving whole runs of bytes to and from it.
#pragma once

#include <optional>
#include <span>

#include "base/scoped.h"
#include "include/host_shared.h"

struct FileCloser {
    void operator()(HFILE file) const { _lclose(file); }
};
using UniqueFile = Scoped<HFILE, FileCloser>;

// False on failure, with the reason in info.nErrCode.
inline UniqueFile OpenHostFile(const wchar_t* name, HostFileMode mode, OFSTRUCT& info) {
    const HFILE file = HostShrFileOpen(name, &info, mode);
    return file < 0 ? UniqueFile() : UniqueFile(file);
}

inline UniqueFile OpenHostFile(const wchar_t* name, HostFileMode mode) {
    OFSTRUCT info{};
    return OpenHostFile(name, mode, info);
}

// Answers the new position.
inline std::optional<u32> FileSeek(HFILE file, i64 offset, int origin = FILE_BEGIN) {
    const LONG position = std::in_range<LONG>(offset) ? _llseek(file, static_cast<LONG>(offset), origin) : HFILE_ERROR;
    return position < 0 ? std::nullopt : std::optional<u32>(position);
}

// The bytes between the file's position, which stays, and its end.
inline u32 FileRemaining(HFILE file) {
    const u32 position = FileSeek(file, 0, FILE_CURRENT).value_or(0);
    const u32 end = FileSeek(file, 0, FILE_END).value_or(0);
    return FileSeek(file, position) && end > position ? end - position : 0;
}

// Answers how many bytes arrived.
inline size_t FileRead(HFILE file, std::span<u8> bytes) {
    const UINT count = _lread(file, bytes.data(), static_cast<UINT>(bytes.size()));
    return count <= bytes.size() ? count : 0;
}

[[nodiscard]] inline bool FileWrite(HFILE file, std::span<const u8> bytes) {
    // Writing no bytes would cut the file off at its position.
    if (bytes.empty()) return true;
    return _lwrite(file, reinterpret_cast<const char*>(bytes.data()), static_cast<UINT>(bytes.size())) == bytes.size();
}
