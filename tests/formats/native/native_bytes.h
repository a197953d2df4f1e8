// Native files put together by hand, record by record, so that a reader's test does not lean on our own writer.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "formats/native/native_format.h"

class NativeBytes {
public:
    // Starts a record; its length is filled in by the next Record or by Bytes().
    NativeBytes& Record(u16 tag) {
        Close();
        U16(tag);
        lengthAt_ = bytes_.size();
        U16(0);
        return *this;
    }

    NativeBytes& U8(u8 value) {
        bytes_.push_back(value);
        return *this;
    }
    NativeBytes& U16(u16 value) { return U8(static_cast<u8>(value)).U8(static_cast<u8>(value >> 8)); }
    NativeBytes& U32(u32 value) { return U16(static_cast<u16>(value)).U16(static_cast<u16>(value >> 16)); }
    NativeBytes& I32(i32 value) { return U32(static_cast<u32>(value)); }
    NativeBytes& Zeros(size_t count) {
        bytes_.insert(bytes_.end(), count, 0);
        return *this;
    }
    NativeBytes& Raw(std::string_view bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    NativeBytes& Raw(const std::vector<u8>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // One byte for each character, as the format keeps text.
    NativeBytes& Text(std::wstring_view text) {
        for (const wchar_t unit : text) U8(static_cast<u8>(unit));
        return *this;
    }

    // The usual opening: a header of `lines` lines in `version`, then the resolutions of a 600 dpi device and a
    // 96 dpi screen, the unit and the page.
    NativeBytes& Opening(u32 lines, u32 version = 0x000400DF) {
        Record(WLF_TAG_HEADER).U32(lines).U32(version).U32(0);
        Record(WLF_TAG_REFRES).U16(600).U16(600);
        Record(WLF_TAG_SCREENRES).U16(96).U16(96);
        Record(WLF_TAG_UNIT).U16(2540);
        return Record(WLF_TAG_PAGE).U16(2540).U16(2540).U16(16510).U16(22860).U16(1270);
    }

    // A line of plain text in one run of the document's first font and colour, ended.
    NativeBytes& TextLine(std::wstring_view text, u16 flags = 0x0014) {
        Record(WLF_TAG_LINE).U16(flags).Text(text);
        Record(WLF_TAG_TEXTRUN).U16(0).U16(static_cast<u16>(text.size())).U8(0).U8(0).U16(0);
        return Record(WLF_TAG_LINEEND);
    }

    NativeBytes& End() { return Record(WLF_TAG_END); }

    const std::vector<u8>& Bytes() {
        Close();
        return bytes_;
    }

    std::string Text() {
        const std::vector<u8>& bytes = Bytes();
        return {bytes.begin(), bytes.end()};
    }

    // A movable block holding the image, which the caller frees.
    HGLOBAL Global() {
        const std::vector<u8>& bytes = Bytes();
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        if (!block) return nullptr;
        std::copy(bytes.begin(), bytes.end(), static_cast<u8*>(GlobalLock(block)));
        GlobalUnlock(block);
        return block;
    }

private:
    void Close() {
        if (lengthAt_ == kNone) return;
        const size_t length = bytes_.size() - lengthAt_ - sizeof(u16);
        bytes_[lengthAt_] = static_cast<u8>(length);
        bytes_[lengthAt_ + 1] = static_cast<u8>(length >> 8);
        lengthAt_ = kNone;
    }

    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<u8> bytes_;
    size_t lengthAt_ = kNone;
};
