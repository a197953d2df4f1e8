// Gathers the values and the hexadecimal data of a picture group, and reports the picture at its end.
#pragma once

#include <optional>

#include "base/gdi.h"
#include "base/host_memory.h"
#include "formats/rtf/reader/control_words.h"
#include "formats/rtf/rtf_events.h"

class RtfPictureReader {
public:
    explicit RtfPictureReader(RtfEvents& events) : events_(events) {}

    // False for good once memory has been refused.
    bool Ok() const { return ok_; }

    void Begin();
    void Set(RtfPictureValue value, i32 number);
    // Spaces are passed over; any other character that is no digit ends the data.
    void AddHex(std::wstring_view text);
    void RtfReadPictEnd();

private:
    enum class Kind { Unknown, Bitmap, Metafile };

    void ReportMetafile();
    void ReportBitmap();
    UniqueBitmap MakeBitmap() const;

    RtfEvents& events_;
    Kind kind_ = Kind::Unknown;
    CvPicture picture_{};
    BITMAP bitmap_{};
    HostVector<u8> data_;
    std::optional<u8> highDigit_;
    bool dataEnded_ = false;
    bool ok_ = true;
};
