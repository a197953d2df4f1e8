// The buffered byte stream under the native format, over a file or a movable block of memory.
#pragma once

#include <string_view>

#include "base/file.h"
#include "base/global_memory.h"

constexpr u32 kStreamCapacity = 4096;

// The access that reopens a native file to write over its closing record.
constexpr auto kStreamAppendMode = static_cast<HostFileMode>(4);

struct StreamFile {
    const wchar_t* Name = nullptr;
    HostFileMode Mode = HostFileMode::SharedRead;
    bool AppendHeader = false;  // Such a document cannot be written with kStreamAppendMode.
};

// Read in place; the block stays the caller's.
struct StreamSourceBlock {
    HGLOBAL Block = nullptr;
};

// *Slot always holds the growing block, which is the caller's from the start, even after a failure.
struct StreamTargetBlock {
    HGLOBAL* Slot = nullptr;
};

enum class StreamOrigin { Start, Current, End };

// Buffer[0, Valid) stands for the bytes from offset Base on. A block is its own buffer, with Base 0.
// A stream that goes out of scope lets go of everything, but only StreamClose writes what is still buffered.
struct FileStream {
    UniqueFile File;
    UniqueGlobal FileBuffer;
    HGLOBAL* TargetSlot = nullptr;
    GlobalView<u8> Buffer;
    size_t Valid = 0;
    size_t Position = 0;
    u32 Base = 0;
    bool Dirty = false;
    bool WriteFailed = false;  // Stays set, so that no later write or close can report success.
};

// A file that is opened for reading, or to be appended to, must have at least four bytes.
[[nodiscard]] bool StreamOpen(FileStream& stream, const StreamFile& file);
[[nodiscard]] bool StreamOpen(FileStream& stream, StreamSourceBlock source);
[[nodiscard]] bool StreamOpen(FileStream& stream, StreamTargetBlock target);

// Each is true when all of it was transferred.
[[nodiscard]] bool StreamWrite(FileStream& stream, std::span<const u8> bytes);
[[nodiscard]] bool StreamRead(FileStream& stream, std::span<u8> bytes);

// Text takes one byte for each unit, as Latin-1; any other character is written as '?'.
[[nodiscard]] bool StreamWriteW(FileStream& stream, std::wstring_view text);
[[nodiscard]] bool StreamReadW(FileStream& stream, std::span<wchar_t> text);

u32 StreamPosition(const FileStream& stream);
u32 StreamLength(const FileStream& stream);

// Answers the new position, which may lie past the end.
std::optional<u32> StreamSeek(FileStream& stream, i64 offset, StreamOrigin origin);

[[nodiscard]] bool StreamFlush(FileStream& stream);

// False when this or any earlier write failed, or the file would not close.
bool StreamClose(FileStream& stream);
