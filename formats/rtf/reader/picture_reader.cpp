/*
 * Turns the words and hexadecimal digits of one picture into a bitmap or metafile and hands it to
 * the parent. Begin clears what the last picture left, Set and AddHex then fill the record and the
 * data in document order, and RtfReadPictEnd reports the result. The kind word must come before
 * the data, since digits that arrive while the kind is unknown are dropped. Once memory is
 * refused, ok_ stays false and no more data is gathered.
 */
#include "formats/rtf/reader/picture_reader.h"

#include "base/global_memory.h"
#include "core/picture/metafile_records.h"
#include "formats/rtf/reader/tokenizer.h"

namespace {

constexpr i64 kBitsPerWord = 16;

// Moves a placeable header from the front of `data` into the record, and answers the rest.
std::span<const u8> TakePlaceableHeader(std::span<const u8> data, CvPicture& picture) {
    constexpr size_t kSize = sizeof picture.PlaceableHeader;
    // The size is tested first so that the key is read only from data long enough for a header.
    // Without the key, the data comes back whole.
    if (data.size() < kSize || ByteReader(data).U32() != kPlaceableKey) return data;
    std::ranges::copy(data.first(kSize), picture.PlaceableHeader);
    return data.subspan(kSize);
}

// GDI pads each row to a whole word.
bool HoldsAllRows(const BITMAP& bitmap, size_t bytes) {
    const i64 rowBits = i64{bitmap.bmWidth} * bitmap.bmBitsPixel;
    // Ten pixels of 1 bit need 10 bits, which round up to one word, or 2 bytes. A larger
    // bmWidthBytes wins.
    const i64 rowBytes =
        std::max<i64>(bitmap.bmWidthBytes, (rowBits + kBitsPerWord - 1) / kBitsPerWord * i64{sizeof(u16)});
    const i64 rows = i64{bitmap.bmHeight} * bitmap.bmPlanes;
    // Dividing avoids the overflow that rowBytes * rows could cause, and rows > 0 guards the
    // division. With 2 bytes per row and 3 rows, 6 bytes pass and 5 do not.
    return rowBits > 0 && rows > 0 && rowBytes <= static_cast<i64>(bytes) / rows;
}

}  // namespace

void RtfPictureReader::Begin() {
    kind_ = Kind::Unknown;
    picture_ = {};
    bitmap_ = {};
    // A bitmap that names neither value is taken as monochrome.
    bitmap_.bmPlanes = bitmap_.bmBitsPixel = 1;
    data_.Clear();
    highDigit_.reset();
    dataEnded_ = false;
}

void RtfPictureReader::Set(RtfPictureValue value, i32 number) {
    switch (value) {
    case RtfPictureValue::Bitmap:
        kind_ = Kind::Bitmap;
        // Sizes, crops and scales read before this word are lost from picture_, while bitmap_
        // keeps its own values. The metafile word clears nothing.
        picture_ = {};
        bitmap_.bmType = number;
        break;
    case RtfPictureValue::Metafile: kind_ = Kind::Metafile; break;
    case RtfPictureValue::BitsPerPixel: bitmap_.bmBitsPixel = LOWORD(number); break;
    case RtfPictureValue::Planes: bitmap_.bmPlanes = LOWORD(number); break;
    case RtfPictureValue::BytesPerLine: bitmap_.bmWidthBytes = number; break;
    case RtfPictureValue::Width: picture_.PicWidth = bitmap_.bmWidth = number; break;
    case RtfPictureValue::Height: picture_.PicHeight = bitmap_.bmHeight = number; break;
    case RtfPictureValue::GoalWidth: picture_.GoalWidth = number; break;
    case RtfPictureValue::GoalHeight: picture_.GoalHeight = number; break;
    case RtfPictureValue::CropLeft: picture_.CropLeft = number; break;
    case RtfPictureValue::CropTop: picture_.CropTop = number; break;
    case RtfPictureValue::CropRight: picture_.CropRight = number; break;
    case RtfPictureValue::CropBottom: picture_.CropBottom = number; break;
    case RtfPictureValue::ScaleX: picture_.ScaleX = number; break;
    case RtfPictureValue::ScaleY: picture_.ScaleY = number; break;
    }
}

void RtfPictureReader::AddHex(std::wstring_view text) {
    if (kind_ == Kind::Unknown || dataEnded_) return;
    size_t size = data_.size();
    // Room for the most that can come: a digit left from the last call and 3 new ones make 2
    // bytes.
    ok_ = ok_ && data_.Resize(size + (text.size() + 1) / 2);
    if (!ok_) return;
    for (const wchar_t character : text) {
        if (character == L' ') continue;
        const std::optional<u8> digit = RtfHexDigit(character);
        dataEnded_ = !digit;
        if (dataEnded_) break;
        // The first digit of a pair waits in highDigit_, even across calls, so a pair split
        // between two pieces of text still joins: 4 and F give 79.
        if (highDigit_) data_[size++] = static_cast<u8>(*highDigit_ * kHexBase + *digit);
        highDigit_ = highDigit_ ? std::nullopt : digit;
    }
    // Gives back the room that spaces or an early end left unused.
    data_.Truncate(size);
}

void RtfPictureReader::RtfReadPictEnd() {
    // Resetting the kind makes a second call without Begin report nothing.
    const Kind kind = std::exchange(kind_, Kind::Unknown);
    if (kind == Kind::Bitmap) return ReportBitmap();
    if (kind != Kind::Metafile) return;
    ReportMetafile();
    events_.RtfNotify(CVN_PICT_END, &picture_);
}

void RtfPictureReader::ReportMetafile() {
    const std::span<const u8> bits = TakePlaceableHeader(data_.Span(), picture_);
    if (bits.empty() || !events_.Connected()) return;
    // The record stores the vertical extent before the horizontal one, hence height first.
    if (const auto parameters = WmfFindRecord2(bits, META_SETWINDOWEXT)) {
        ByteReader extent(*parameters);
        picture_.Height = extent.I16();
        picture_.Width = extent.I16();
    }
    // Release gives up ownership, so this class does not free the copy.
    picture_.MetafileBits = GlobalCopyOf(bits).Release();
    ok_ = ok_ && picture_.MetafileBits;
    if (ok_) events_.RtfNotify(CVN_PICTDATA, &picture_);
    // CVN_PICT_END sends the same record next and must not carry the handle again.
    picture_.MetafileBits = nullptr;
}

void RtfPictureReader::ReportBitmap() {
    // The bitmap is deleted on return, so its handle holds only during the notification. If none
    // could be made, the picture is still reported, without a bitmap.
    const UniqueBitmap bitmap = MakeBitmap();
    picture_.Bitmap = bitmap.Get();
    picture_.Width = bitmap_.bmWidth;
    picture_.Height = bitmap_.bmHeight;
    events_.RtfNotify(CVN_PICT_END, &picture_);
}

UniqueBitmap RtfPictureReader::MakeBitmap() const {
    if (!HoldsAllRows(bitmap_, data_.size())) return {};
    // bmBits is still null from Begin, so the bitmap starts without contents and SetBitmapBits
    // fills it.
    UniqueBitmap bitmap(CreateBitmapIndirect(&bitmap_));
    if (bitmap) SetBitmapBits(bitmap.Get(), static_cast<DWORD>(data_.size()), data_.data());
    return bitmap;
}
