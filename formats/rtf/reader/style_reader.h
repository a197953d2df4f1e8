// Builds the entries of the style sheet.
#pragma once

#include "base/host_memory.h"
#include "formats/rtf/reader/control_words.h"
#include "formats/rtf/rtf_events.h"

class RtfStyleReader {
public:
    explicit RtfStyleReader(RtfEvents& events) : events_(events) {}

    // False for good once memory has been refused.
    bool Ok() const { return ok_; }

    // The number and the language stay from the entry before.
    void BeginEntry();
    // False when the word says nothing about a style.
    bool Take(const RtfControlWord& word, i32 number);
    void AddToName(std::wstring_view text) { ok_ = ok_ && name_.Append(text); }
    void EndEntry();

private:
    RtfEvents& events_;
    CvStyleEntry entry_{};
    HostVector<wchar_t> name_;
    bool ok_ = true;
};
