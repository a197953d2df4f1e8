/*
 * Moves bytes between callers and a file or a memory block through one window, Buffer, whose place
 * in the stream is Base. A file has a window of 4096 bytes that MoveBuffer writes back and shifts,
 * and large transfers go around it once Synchronize has emptied it; a block is its own window and
 * never shifts. A failed write sets WriteFailed, which lasts until the stream is closed or opened
 * again. A stream must be opened before use, and closed with StreamClose if its last buffered
 * bytes are to reach the file.
 */
#include "formats/file_stream.h"

#include <array>
#include <limits>

namespace {

// Leaves out bits 4 to 7, where the OpenFile styles keep the sharing mode: 0x44 splits into access
// 4 and sharing 0x40.
constexpr u32 kAccessMask = 0xFF0F;
constexpr u32 kClosingRecordBytes = 4;
// GetFileSize answers 0xFFFFFFFF on failure, which is above this limit, so StreamLength ignores
// it.
constexpr size_t kMaxLength = std::numeric_limits<i32>::max();
constexpr size_t kTextPiece = 512;
constexpr wchar_t kLastLatin1 = 0xFF;

u8 ToLatin1(wchar_t unit) {
    return static_cast<u8>(unit <= kLastLatin1 ? unit : L'?');
}

// Empties a file's buffer, which then stands for the bytes from `offset` on.
bool MoveBuffer(FileStream& stream, u32 offset) {
    // The file's own pointer may stand elsewhere after a read, hence the seek to Base. The buffer
    // is emptied even if the write fails; WriteFailed alone remembers the loss.
    if (stream.Dirty) {
        const HFILE file = stream.File.Get();
        stream.WriteFailed |=
            !FileSeek(file, stream.Base) || !FileWrite(file, stream.Buffer.Span().first(stream.Valid));
    }
    stream.Base = offset;
    stream.Valid = stream.Position = 0;
    stream.Dirty = false;
    return !stream.WriteFailed;
}

// Leaves the buffer empty and the file at the stream's position.
bool Synchronize(FileStream& stream) {
    // The position is worked out before MoveBuffer resets it: Base 4096 and Position 100 give a
    // new Base of 4196.
    return MoveBuffer(stream, StreamPosition(stream)) && FileSeek(stream.File.Get(), stream.Base);
}

bool WritePastBuffer(FileStream& stream, std::span<const u8> bytes) {
    if (!Synchronize(stream) || !FileWrite(stream.File.Get(), bytes)) return false;
    stream.Base += static_cast<u32>(bytes.size());
    return true;
}

// Needs an empty buffer and the file at the stream's position, as Synchronize leaves them. A short
// read still moves Base by the bytes that came.
bool ReadPastBuffer(FileStream& stream, std::span<u8> bytes) {
    const size_t count = FileRead(stream.File.Get(), bytes);
    stream.Base += static_cast<u32>(count);
    return count == bytes.size();
}

// Doubles the block, or takes `needed` if that is more: from 4096 bytes, a need of 5000 gives 8192
// and a need of 10000 gives 10000. A source block has no slot and so cannot grow.
bool GrowBlock(FileStream& stream, size_t needed) {
    if (!stream.TargetSlot) return false;
    const size_t size = std::clamp(stream.Buffer.Span().size() * 2, needed, kMaxLength);
    // The lock must go first, as GlobalReAlloc cannot move a locked block. If it fails, the old
    // block is still valid and is locked again.
    stream.Buffer = {};
    const HGLOBAL grown = GlobalReAlloc(*stream.TargetSlot, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (grown) *stream.TargetSlot = grown;
    stream.Buffer = GlobalView<u8>(*stream.TargetSlot);
    return stream.Buffer.Span().size() >= needed;
}

bool Write(FileStream& stream, std::span<const u8> bytes) {
    if (bytes.size() > kMaxLength - StreamPosition(stream)) return false;
    const size_t end = stream.Position + bytes.size();
    const size_t capacity = stream.Buffer.Span().size();
    // A file's buffer is never filled to the brim: at position 4000, 95 bytes are buffered, but 96
    // go straight to the file.
    if (stream.File && end >= capacity) return WritePastBuffer(stream, bytes);
    if (end > capacity && !GrowBlock(stream, end)) return false;
    std::ranges::copy(bytes, stream.Buffer.Span().subspan(stream.Position).begin());
    stream.Position = end;
    stream.Valid = std::max(stream.Valid, end);
    stream.Dirty = true;
    return true;
}

// Answers the part of `bytes` that the buffer could not fill.
std::span<u8> ReadFromBuffer(FileStream& stream, std::span<u8> bytes) {
    // A seek in a block may land past Valid; without this test the subtraction below would wrap.
    if (stream.Position >= stream.Valid) return bytes;
    const size_t count = std::min(bytes.size(), stream.Valid - stream.Position);
    std::ranges::copy(stream.Buffer.Span().subspan(stream.Position, count), bytes.begin());
    stream.Position += count;
    return bytes.subspan(count);
}

bool OpenFileOf(FileStream& stream, const StreamFile& file) {
    const auto mode = static_cast<u32>(file.Mode);
    const auto access = static_cast<HostFileMode>(mode & kAccessMask);
    if (access == kStreamAppendMode) {
        if (file.AppendHeader) return false;
        stream.File = OpenHostFile(file.Name, static_cast<HostFileMode>((mode & ~kAccessMask) | OF_READWRITE));
        // Stands on the closing record, so that the next write replaces it: a file of 1000 bytes
        // is continued at 996, and one of 3 bytes is refused.
        return stream.File && StreamSeek(stream, -i64{kClosingRecordBytes}, StreamOrigin::End) && Synchronize(stream);
    }
    stream.File = OpenHostFile(file.Name, file.Mode);
    const bool reading = access == HostFileMode::Read || access == HostFileMode::Update;
    return stream.File && (!reading || StreamLength(stream) >= kClosingRecordBytes);
}

i64 OffsetOf(const FileStream& stream, StreamOrigin origin) {
    if (origin == StreamOrigin::Start) return 0;
    return origin == StreamOrigin::End ? StreamLength(stream) : StreamPosition(stream);
}

void LetGo(FileStream& stream) {
    // The lock goes before the block that it is on.
    stream.Buffer = {};
    // This also clears Dirty and WriteFailed, so unsaved bytes and the record of a failure are
    // gone afterwards.
    stream = {};
}

}  // namespace

bool StreamOpen(FileStream& stream, const StreamFile& file) {
    LetGo(stream);
    stream.FileBuffer = GlobalAllocate(kStreamCapacity);
    stream.Buffer = GlobalView<u8>(stream.FileBuffer.Get());
    if (stream.Buffer && OpenFileOf(stream, file)) return true;
    LetGo(stream);
    return false;
}

bool StreamOpen(FileStream& stream, StreamSourceBlock source) {
    LetGo(stream);
    stream.Buffer = GlobalView<u8>(source.Block);
    stream.Valid = std::min(stream.Buffer.Span().size(), kMaxLength);
    return static_cast<bool>(stream.Buffer);
}

bool StreamOpen(FileStream& stream, StreamTargetBlock target) {
    LetGo(stream);
    if (!target.Slot) return false;
    *target.Slot = GlobalAllocate(kStreamCapacity).Release();
    stream.Buffer = GlobalView<u8>(*target.Slot);
    // GrowBlock stores a moved handle through this pointer, so the caller's variable must outlive
    // the writing.
    if (stream.Buffer) stream.TargetSlot = target.Slot;
    return static_cast<bool>(stream.Buffer);
}

bool StreamWrite(FileStream& stream, std::span<const u8> bytes) {
    if (!stream.WriteFailed && !bytes.empty() && !Write(stream, bytes)) stream.WriteFailed = true;
    return !stream.WriteFailed;
}

bool StreamRead(FileStream& stream, std::span<u8> bytes) {
    bytes = ReadFromBuffer(stream, bytes);
    if (bytes.empty()) return true;
    if (!stream.File || !Synchronize(stream)) return false;
    // What is still missing decides: with 1000 bytes buffered, a read of 6000 takes the other 5000
    // directly, while a read of 5000 refills the buffer for its last 4000.
    if (bytes.size() >= stream.Buffer.Span().size()) return ReadPastBuffer(stream, bytes);
    stream.Valid = FileRead(stream.File.Get(), stream.Buffer.Span());
    return ReadFromBuffer(stream, bytes).empty();
}

bool StreamWriteW(FileStream& stream, std::wstring_view text) {
    std::array<u8, kTextPiece> bytes;
    for (size_t at = 0; at < text.size(); at += bytes.size()) {
        const std::wstring_view piece = text.substr(at, bytes.size());
        std::ranges::transform(piece, bytes.begin(), ToLatin1);
        if (!StreamWrite(stream, std::span(bytes).first(piece.size()))) return false;
    }
    return true;
}

bool StreamReadW(FileStream& stream, std::span<wchar_t> text) {
    std::array<u8, kTextPiece> bytes;
    for (size_t at = 0; at < text.size(); at += bytes.size()) {
        const std::span<u8> piece = std::span(bytes).first(std::min(bytes.size(), text.size() - at));
        if (!StreamRead(stream, piece)) return false;
        std::ranges::copy(piece, text.subspan(at).begin());
    }
    return true;
}

u32 StreamPosition(const FileStream& stream) {
    return stream.Base + static_cast<u32>(stream.Position);
}

u32 StreamLength(const FileStream& stream) {
    // An empty buffer counts for nothing, because a seek may have put Base past the end of the
    // file.
    const u32 buffered = stream.Valid != 0 ? stream.Base + static_cast<u32>(stream.Valid) : 0;
    if (!stream.File) return buffered;
    const DWORD stored = GetFileSize(LongToHandle(stream.File.Get()), nullptr);
    return stored <= kMaxLength ? std::max<u32>(buffered, stored) : buffered;
}

std::optional<u32> StreamSeek(FileStream& stream, i64 offset, StreamOrigin origin) {
    const i64 target = OffsetOf(stream, origin) + offset;
    if (target < 0 || std::cmp_greater(target, kMaxLength)) return std::nullopt;
    const i64 inBuffer = target - stream.Base;
    // Within the buffer, its end included, only Position changes and nothing is written. A block
    // takes this way for every valid target, even one past its end.
    if (!stream.File || (inBuffer >= 0 && std::cmp_less_equal(inBuffer, stream.Valid))) {
        stream.Position = static_cast<size_t>(inBuffer);
    } else if (!MoveBuffer(stream, static_cast<u32>(target))) {
        return std::nullopt;
    }
    return StreamPosition(stream);
}

bool StreamFlush(FileStream& stream) {
    return stream.File ? MoveBuffer(stream, StreamPosition(stream)) : !stream.WriteFailed;
}

bool StreamClose(FileStream& stream) {
    // Both results are taken before LetGo clears the state, and the file is closed even when the
    // flush failed.
    const bool flushed = StreamFlush(stream);
    const bool closed = !stream.File || _lclose(stream.File.Release()) == 0;
    LetGo(stream);
    return flushed && closed;
}
