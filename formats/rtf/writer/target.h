// Where RTF text goes: a file or a block of memory, behind one buffer.
#pragma once

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "formats/rtf/rtf_stream.h"

// A target that is not open, or has lost any text, stays failed; so a whole construct is written and checked once.
class RtfTarget {
public:
    bool Ok() const { return ok_; }

    void Put(wchar_t character) {
        if (used_ == buffer_.size()) Flush();
        buffer_[used_++] = character;
    }
    void Put(std::wstring_view text);
    void PutWord(std::wstring_view word, i32 number);
    void PutHex(u8 byte);

protected:
    ~RtfTarget() = default;

    void Start(bool opened);
    // True when all the text has arrived.
    [[nodiscard]] bool Finish();

private:
    virtual bool Store(std::wstring_view piece) = 0;
    void Flush();

    std::array<wchar_t, kRtfPieceLength> buffer_;
    size_t used_ = 0;
    bool ok_ = false;
};

class RtfFileTarget final : public RtfTarget {
public:
    void Open(const wchar_t* name) { Start(stream_.Open(name, HostFileMode::SharedCreate)); }
    [[nodiscard]] bool Close();

private:
    bool Store(std::wstring_view piece) override { return stream_.Write(piece); }

    RtfStream stream_;
};

class RtfMemoryTarget final : public RtfTarget {
public:
    void Open();
    // The terminated text; null when any of it was lost.
    UniqueGlobal Close();

private:
    bool Store(std::wstring_view piece) override { return text_.Append(piece); }

    HostVector<wchar_t> text_;
};
