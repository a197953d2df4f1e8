// What the builders and players of printed items share: growing the record buffer for characters, the work array of
// advance widths, and one routine for each kind of run and of record.
#pragma once

#include <windows.h>

#include <span>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "include/page_record.h"

// The current record with room for `count` characters, its Count set; null when memory is refused, the record then
// staying as it was.
PageRecord* PrintRecordGrow(Engine& engine, u16 count);

// Room in the document's work array for the advance widths of `count` characters; null when memory is refused.
i32* PrintAdvancesFor(Engine& engine, u16 count);

// Converts a value in screen pixels to printer pixels by one of the reference device's ratios.
constexpr i32 ToPrinter(i32 value, i32 ratio) {
    return static_cast<i32>(i64{value} * ratio / 1000);
}

// The builders, each making a new record of the run at the output's place (PrintState::Column).
PageRecord* RecBuildText(Engine& engine, const LineRef& line, const RunRef& run);
PageRecord* RecBuildTab(Engine& engine, const LineRef& line, const RunRef& run);
PageRecord* RecBuildField(Engine& engine, const RunRef& run);
PageRecord* RecBuildPicture6(Engine& engine, const RunRef& run);
PageRecord* RecBuildObject7(Engine& engine, const RunRef& run);
PageRecord* RecBuildLines(Engine& engine, const RunRef& run);

// The players.
void TextRecordDraw(Engine& engine, const PageRecord& record);
void BitmapRecordDraw(Engine& engine, const PageRecord& record);
void MetafileRecordDraw(const PageRecord& record);
void LineRecordDraw(Engine& engine, const PageRecord& record);

// Text that wraps at `wrapWidth` (kNoWrapWidth: only at CRs), one line below the other from (x, y), each with its own
// advance widths; RecordWrap::WrappedRight puts each line's end at x + wrapWidth. Without advances the text is drawn
// as one line.
struct WrappedRun {
    RecordWrap Mode = RecordWrap::Wrapped;
    i32 WrapWidth = kNoWrapWidth;
    POINT At{};
    i32 LineHeight = 0;
};
void LineTextOutRuns(HDC dc, const WrappedRun& layout, std::span<const wchar_t> text, const i32* advances);
