/*
 * Prints one line of a test window run by run and turns the GDI calls this makes into plain
 * vectors a test can compare. A RecordingDC records into an enhanced metafile; Close ends it and
 * hands its records to Read one by one, so the vectors stay empty until then. PrintLineItems fills
 * the view's print state, then builds, copies, draws and releases one record per run, all in the
 * same buffer. DeviceWidths measures characters separately, to give the widths a test expects.
 */
#include "tests/view/print/printed_items.h"

#include <doctest/doctest.h>

#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/measure/print_metrics.h"
#include "view/print/record_items.h"

namespace {

// The cast checks nothing, so the caller must have matched iType to Record first, as the switch in
// Read does.
template <typename Record>
const Record& As(const ENHMETARECORD* record) {
    return *reinterpret_cast<const Record*>(record);
}

const u8* BytesOf(const ENHMETARECORD* record) {
    return reinterpret_cast<const u8*>(record);
}

RecordingDC::Text TextOf(const ENHMETARECORD* record) {
    const auto& text = As<EMREXTTEXTOUTW>(record);
    RecordingDC::Text read{.At = {text.emrtext.ptlReference.x, text.emrtext.ptlReference.y}};
    // offString counts bytes from the start of the record, so it is added to a byte pointer before
    // the cast to characters. The length comes from nChars, not from a terminator.
    const auto* chars = reinterpret_cast<const wchar_t*>(BytesOf(record) + text.emrtext.offString);
    read.Chars.assign(chars, text.emrtext.nChars);
    // An offset of 0 means the record holds no advances, and the vector then stays empty.
    // Otherwise one advance is read for each character.
    if (text.emrtext.offDx) {
        const auto* advances = reinterpret_cast<const i32*>(BytesOf(record) + text.emrtext.offDx);
        read.Advances.assign(advances, advances + text.emrtext.nChars);
    }
    return read;
}

}  // namespace

// A null file name keeps the metafile in memory, so a test leaves no file behind.
RecordingDC::RecordingDC(HDC reference) : dc_(CreateEnhMetaFileW(reference, nullptr, nullptr, nullptr)) {
    REQUIRE(dc_);
}

// Before Close the open DC has to be ended first, because only that yields a handle that can be
// deleted; after Close dc_ is null and done_ holds the metafile.
RecordingDC::~RecordingDC() {
    if (dc_) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
    if (done_) DeleteEnhMetaFile(done_);
}

// To be called once, after the last drawing: Dc() gives null from here on, and the destructor no
// longer ends the DC.
void RecordingDC::Close() {
    done_ = CloseEnhMetaFile(dc_);
    dc_ = nullptr;
    REQUIRE(done_);
    // With no DC to play to, the records are only handed to Read, and `this` comes back there as
    // `self`.
    EnumEnhMetaFile(nullptr, done_, Read, this, nullptr);
}

int CALLBACK RecordingDC::Read(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM self) {
    auto& dc = *reinterpret_cast<RecordingDC*>(self);
    // Colour, font and move records add no entry. They are kept in color_, face_ and moved_ and
    // copied into the texts and lines that follow, so the order of the records matters.
    switch (record->iType) {
    case EMR_SETTEXTCOLOR: dc.color_ = As<EMRSETTEXTCOLOR>(record).crColor; break;
    case EMR_EXTCREATEFONTINDIRECTW: dc.face_ = As<EMREXTCREATEFONTINDIRECTW>(record).elfw.elfLogFont.lfFaceName; break;
    case EMR_EXTTEXTOUTW: {
        Text text = TextOf(record);
        text.Color = dc.color_;
        text.Face = dc.face_;
        dc.Texts.push_back(std::move(text));
        break;
    }
    case EMR_STRETCHDIBITS: {
        const auto& bits = As<EMRSTRETCHDIBITS>(record);
        // The record holds a corner and a size, while RECT wants two corners: xDest 10 with cxDest
        // 30 gives left 10 and right 40.
        dc.Bitmaps.push_back({{bits.xDest, bits.yDest, bits.xDest + bits.cxDest, bits.yDest + bits.cyDest},
                              {bits.xSrc, bits.ySrc, bits.xSrc + bits.cxSrc, bits.ySrc + bits.cySrc}});
        break;
    }
    case EMR_MOVETOEX: dc.moved_ = {As<EMRMOVETOEX>(record).ptl.x, As<EMRMOVETOEX>(record).ptl.y}; break;
    case EMR_LINETO: dc.Lines.push_back({dc.moved_, {As<EMRLINETO>(record).ptl.x, As<EMRLINETO>(record).ptl.y}}); break;
    case EMR_RECTANGLE: {
        const RECTL& box = As<EMRRECTANGLE>(record).rclBox;
        dc.Rectangles.push_back({box.left, box.top, box.right, box.bottom});
        break;
    }
    case EMR_INTERSECTCLIPRECT: {
        const RECTL& clip = As<EMRINTERSECTCLIPRECT>(record).rclClip;
        dc.Clips.push_back({clip.left, clip.top, clip.right, clip.bottom});
        break;
    }
    case EMR_SETVIEWPORTORGEX:
        dc.ViewportOrigins.push_back(
            {As<EMRSETVIEWPORTORGEX>(record).ptlOrigin.x, As<EMRSETVIEWPORTORGEX>(record).ptlOrigin.y});
        break;
    case EMR_SETVIEWPORTEXTEX:
        dc.ViewportExtents.push_back(
            {As<EMRSETVIEWPORTEXTEX>(record).szlExtent.cx, As<EMRSETVIEWPORTEXTEX>(record).szlExtent.cy});
        break;
    case EMR_SETWINDOWORGEX:
        dc.WindowOrigins.push_back(
            {As<EMRSETWINDOWORGEX>(record).ptlOrigin.x, As<EMRSETWINDOWORGEX>(record).ptlOrigin.y});
        break;
    case EMR_SETWINDOWEXTEX:
        dc.WindowExtents.push_back(
            {As<EMRSETWINDOWEXTEX>(record).szlExtent.cx, As<EMRSETWINDOWEXTEX>(record).szlExtent.cy});
        break;
    case EMR_BITBLT: ++dc.BitBlts; break;
    default: break;
    }
    // Anything but 0 keeps the enumeration going; 0 would stop it at this record.
    return 1;
}

PrintedLine PrintLineItems(PaintedWindow& window, u32 lineIndex, HDC output) {
    const LineAddr at = window.LineOfIndex(lineIndex);
    PrintedLine printed;
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, at);
        REQUIRE(line);
        PrintState& print = row.View.Print;
        const PrintMetrics metrics = LineMeasureForPrint(row, *line);
        const DeviceX start = LineDeviceX(row, line, 0);
        // Set before the first record is built, since a record takes its target, body and Y from
        // this state.
        print.Line = at;
        print.Column = 0;
        print.LineHeight = metrics.Height;
        print.Ascent = metrics.Ascent;
        print.Surplus = metrics.Surplus;
        print.LineX = start.X;
        print.AlignOffset = start.Offset;
        print.Output = output;
        print.Body = kPrintBody;
        print.Y = kPrintY;
        printed.Ascent = metrics.Ascent;
        printed.Height = static_cast<i32>(metrics.Height);
        for (const RunRef& run : RunsOf(row, *line)) {
            PageRecord* record = RecordBuildRun(row, line, run);
            REQUIRE(record);
            // The built X is an offset within the run, so the line's x is added before that moves
            // on by the full width. If a field of width 3000 starts at 500 and its text is set
            // 1800 to the right, X becomes 2300 and the next run starts at 3500.
            record->X += print.LineX;
            record->OffsetY += print.Surplus;
            print.LineX += record->Width;
            // Copied before the release below. The pointers and handle inside item.Record are not
            // to be followed later; Chars, Advances and Font are the copies to read.
            BuiltItem item{.Record = *record};
            const wchar_t* chars = record->Chars;
            item.Chars.assign(chars, record->Count);
            if (record->Type == PageRecordType::Text && record->Advances)
                item.Advances.assign(record->Advances, record->Advances + record->Count);
            // Handle is queried as a font for these two types only; for others Font stays zeroed.
            const bool font = record->Type == PageRecordType::Text || record->Type == PageRecordType::Skip;
            if (font && record->Handle) GetObjectW(record->Handle, sizeof(item.Font), &item.Font);
            printed.Items.push_back(item);
            // Drawing comes before the font and advances are given up. Without an output the
            // records are still built and returned.
            if (output) RecordDrawItem(row, *record);
            PrintRecordDeleteFont(*record);
            PrintRecordReleaseAdvances(row);
        }
        PrintRecordFree(row);
        CHECK(!print.Record);
    });
    return printed;
}

std::vector<i32> DeviceWidths(PaintedWindow& window, u16 font, std::wstring_view text) {
    std::vector<i32> widths;
    window.With([&](Engine& row) {
        const VMemView<FontRec> record = FontTableLockRecord(row, font);
        REQUIRE(record);
        CharWidths measure(row, *record);
        for (const wchar_t character : text) widths.push_back(measure.Width(FontSide::Device, character));
    });
    return widths;
}
