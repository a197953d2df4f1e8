/*
 * Encodes one text character by character, as a plain character, an escaped byte or a Unicode
 * escape with fallback bytes. ASCII needs escapes for RTF's own signs and, in a run, breaks for
 * line ends. Beyond ASCII, a byte is used only where NeedsUnicode finds that the code page gives
 * the same character back. An encoder serves a single text, so each text that needs fallbacks
 * announces their number anew.
 */
#include "formats/rtf/writer/text_encoder.h"

#include <cstdlib>

#include "formats/rtf/code_pages.h"

namespace {

constexpr wchar_t kNonCharacter = 0xFFFF;
constexpr int kFallbackBytes = 2;

class TextEncoder {
public:
    TextEncoder(RtfTarget& target, RtfTextKind kind, UINT codePage, RtfBytes bytes)
        : target_(target), kind_(kind), codePage_(codePage), bytes_(bytes) {}

    void Write(std::wstring_view text) {
        // The backslash of \uc ends the control word in front as well as a space does.
        if (text.empty() || kind_ == RtfTextKind::Name || !NeedsUnicode(text.front())) target_.Put(L' ');
        wchar_t previous = 0;
        for (const wchar_t character : text) {
            if (character < kFirstNonAscii) {
                WriteAscii(character, previous);
            } else {
                WriteNonAscii(character);
            }
            previous = character;
        }
    }

private:
    void WriteAscii(wchar_t character, wchar_t previous) {
        if (character == L'\\' || character == L'{' || character == L'}') target_.Put(L'\\');
        // In a name, ";" becomes \'3b, as a bare one would end the entry.
        if (character == L'\0' || (character == L';' && kind_ == RtfTextKind::Name)) return WriteByte(character);
        if (kind_ != RtfTextKind::Run || (character != L'\r' && character != L'\n')) return target_.Put(character);
        if (character == L'\r') return target_.Put(L"\\par ");
        // A CR LF pair gives one \par, because the LF sees the CR before it and adds nothing; an
        // LF alone gives \line.
        if (previous != L'\r') target_.Put(L"\\line ");
    }

    void WriteNonAscii(wchar_t character) {
        if (NeedsUnicode(character)) return WriteUnicode(character);
        // RtfStream::Write later turns this one into "?".
        if (character == kNonCharacter) return target_.Put(character);
        WriteByte(character);
    }

    bool NeedsUnicode(wchar_t character) const {
        if (character < kFirstNonAscii || character == kNonCharacter) return false;
        if (character > UCHAR_MAX || bytes_ == RtfBytes::Never) return true;
        const auto byte = static_cast<char>(character);
        wchar_t readBack = 0;
        MultiByteToWideChar(codePage_, 0, &byte, 1, &readBack, 1);
        return readBack != character;
    }

    void WriteByte(unsigned byte) {
        target_.Put(L"\\'");
        target_.PutHex(static_cast<u8>(byte));
    }

    void WriteUnicode(wchar_t character) {
        if (!std::exchange(fallbackAnnounced_, true)) target_.PutWord(L"\\uc", kFallbackBytes);
        target_.PutWord(L"\\u", static_cast<i16>(character));
        std::array<char, MB_LEN_MAX + 1> bytes{};
        const int count = Narrow(character, bytes);
        if (count <= 0) return target_.Put(L"??");
        for (int i = 0; i < kFallbackBytes; ++i) WriteByte(i < count ? bytes[i] : '?');
    }

    // The number of bytes; not positive when the conversion fails.
    int Narrow(wchar_t character, std::span<char> bytes) const {
        const wchar_t text[] = {character, L'\0'};
        // wcstombs needs the terminator in `text` to stop, and its failure value becomes -1 in the
        // cast.
        if (kind_ == RtfTextKind::Information) return static_cast<int>(std::wcstombs(bytes.data(), text, bytes.size()));
        return WideCharToMultiByte(codePage_, 0, text, 1, bytes.data(), static_cast<int>(bytes.size()), "?", nullptr);
    }

    RtfTarget& target_;
    RtfTextKind kind_;
    UINT codePage_;
    RtfBytes bytes_;
    bool fallbackAnnounced_ = false;
};

}  // namespace

void RtfWriteText(RtfTarget& target, std::wstring_view text, RtfTextKind kind, UINT codePage, RtfBytes bytes) {
    TextEncoder(target, kind, codePage, bytes).Write(text);
}
