// Reading and writing text files in four encodings. A file without a byte-order mark is read as ANSI.
#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

#include "standin/shared/state.h"

namespace {

using enum HostTextEncoding;

// Serves as the number of bytes read to look for a mark, as the cap on a UTF-8 sequence, and as
// the room Encode allows for each UTF-16 unit.
constexpr int kLongestSequence = 4;

std::string_view MarkOf(HostTextEncoding encoding) {
    switch (encoding) {
    case Utf8: return "\xEF\xBB\xBF";
    case Utf16LittleEndian: return "\xFF\xFE";
    case Utf16BigEndian: return "\xFE\xFF";
    default: return "";
    }
}

bool IsUtf16(HostTextEncoding encoding) {
    return encoding == Utf16LittleEndian || encoding == Utf16BigEndian;
}

UINT CodePageOf(HostTextEncoding encoding) {
    return encoding == Utf8 ? CP_UTF8 : CP_ACP;
}

// Changes between the machine's byte order and the file's, either way.
void Reorder(std::string& bytes, HostTextEncoding encoding) {
    if (encoding != Utf16BigEndian) return;
    // Starting at 1 leaves an odd last byte where it is, and an empty string untouched.
    for (size_t i = 1; i < bytes.size(); i += 2) std::swap(bytes[i - 1], bytes[i]);
}

std::string Encode(const wchar_t* text, u32 count, HostTextEncoding encoding) {
    if (IsUtf16(encoding)) {
        std::string bytes(reinterpret_cast<const char*>(text), count * sizeof(wchar_t));
        Reorder(bytes, encoding);
        return bytes;
    }
    // Sized for the worst case, then cut to the count the conversion answers, which is 0 for no
    // text.
    std::string bytes(size_t{count} * kLongestSequence, '\0');
    bytes.resize(WideCharToMultiByte(CodePageOf(encoding), 0, text, static_cast<int>(count), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

size_t Decode(std::string bytes, HostTextEncoding encoding, wchar_t* text) {
    const int size = static_cast<int>(bytes.size());
    // One byte gives at most one UTF-16 unit, so the byte count also bounds the output; `text`
    // must have room for that many units.
    if (!IsUtf16(encoding)) return MultiByteToWideChar(CodePageOf(encoding), 0, bytes.data(), size, text, size);
    Reorder(bytes, encoding);
    const size_t count = bytes.size() / sizeof(wchar_t);
    bytes.copy(reinterpret_cast<char*>(text), count * sizeof(wchar_t));
    return count;
}

std::string Read(HFILE file, u32 count) {
    std::string bytes(count, '\0');
    const UINT read = _lread(file, bytes.data(), count);
    // _lread answers HFILE_ERROR on failure, which as a UINT is above any count asked for here, so
    // a failed read gives an empty string.
    bytes.resize(read <= count ? read : 0);
    return bytes;
}

void PutBack(HFILE file, size_t count) {
    _llseek(file, -static_cast<LONG>(count), FILE_CURRENT);
}

HostTextEncoding ReadMark(HFILE file) {
    const std::string start = Read(file, kLongestSequence);
    // Ansi must stay last: its empty mark matches every start, even an empty one, so the search
    // always finds an entry.
    constexpr HostTextEncoding kCandidates[] = {Utf8, Utf16LittleEndian, Utf16BigEndian, Ansi};
    const HostTextEncoding encoding =
        *std::ranges::find_if(kCandidates, [&](HostTextEncoding each) { return start.starts_with(MarkOf(each)); });
    // Leaves the file just past its mark. With FF FE 41 00 two of the four bytes go back; without
    // a mark all four do.
    PutBack(file, start.size() - MarkOf(encoding).size());
    return encoding;
}

size_t SequenceLength(u8 first, HostTextEncoding encoding) {
    // 0x41 has no leading one bits and counts as 1, 0xE2 has three, and 0xFF has eight, cut to 4.
    // The lower bound keeps the loop in WholeCharacters moving.
    if (encoding == Utf8) return std::clamp(std::countl_one(first), 1, kLongestSequence);
    return encoding == Ansi && IsDBCSLeadByte(first) ? 2 : 1;
}

// The length of `bytes` without a character that their end cuts in two.
size_t WholeCharacters(std::string_view bytes, HostTextEncoding encoding) {
    size_t length = 0;
    while (length < bytes.size()) {
        const size_t next = length + SequenceLength(static_cast<u8>(bytes[length]), encoding);
        if (next > bytes.size()) break;
        length = next;
    }
    return length;
}

}  // namespace

u16 WINAPI HostShrFileReadText(HostContext*, HostPool*, HFILE file, wchar_t** buffer, u32 capacity, u32, u32* state,
                               u32) {
    // A zero state means the encoding is still to be found from the mark. Any other value is taken
    // as the encoding itself, and reading goes on from the current position.
    if (*state == 0) *state = static_cast<u32>(ReadMark(file));
    const auto encoding = static_cast<HostTextEncoding>(*state);
    // The count of units is returned as a u16, so a larger capacity is cut to 65,535.
    const u32 units = std::min<u32>(capacity, std::numeric_limits<u16>::max());
    std::string bytes = Read(file, IsUtf16(encoding) ? units * u32{sizeof(wchar_t)} : units);
    // With 61 62 E2 82 in UTF-8 the whole part is 2 bytes, and the next call starts again at E2.
    // When not even one character is whole, the bytes are decoded as they are; putting them all
    // back would give the same bytes at every call.
    if (const size_t whole = WholeCharacters(bytes, encoding)) {
        PutBack(file, bytes.size() - whole);
        bytes.resize(whole);
    }
    return static_cast<u16>(Decode(std::move(bytes), encoding, *buffer));
}

BOOL WINAPI HostShrFileWriteText(HostContext*, HFILE file, const wchar_t* text, u32 count, u32*, u32,
                                 HostTextEncoding encoding) {
    if (cues.TextWriteFailure.Strikes()) return FALSE;
    std::string bytes = Encode(text, count, encoding);
    // The mark goes only at position 0, in the same write as the text, so later pieces of a file
    // get none.
    if (!MarkOf(encoding).empty() && _llseek(file, 0, FILE_CURRENT) == 0) bytes.insert(0, MarkOf(encoding));
    // Writing no bytes would cut the file off at its position.
    return bytes.empty() || _lwrite(file, bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
}
