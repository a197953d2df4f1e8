// Builds the entries of the font table, and remembers their character sets.
#pragma once

#include <optional>

#include "base/host_memory.h"
#include "formats/rtf/rtf_events.h"

class RtfFontTableReader {
public:
    explicit RtfFontTableReader(RtfEvents& events) : events_(events) {}

    // False for good once memory has been refused.
    bool Ok() const { return ok_; }

    // The family stays from the entry before.
    void BeginEntry(i32 number);
    void SetFamily(CvFontFamily family) { entry_.Family = family; }
    void SetCharSet(i32 charSet) { entry_.CharSet = charSet; }
    i32 CharSet() const { return entry_.CharSet; }
    void AddToName(std::wstring_view text);

    // Both report the entry if it has a name. An entry takes its first name only.
    void EndAtSemicolon();
    void EndEntry();

    std::optional<i32> CharSetOf(i32 number) const;

private:
    struct KnownFont {
        i32 Number;
        i32 CharSet;
    };

    RtfEvents& events_;
    CvFontEntry entry_{};
    HostVector<wchar_t> name_;
    HostVector<KnownFont> known_;
    bool awaitingName_ = false;
    bool ok_ = true;
};
