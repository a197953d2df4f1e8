#include "edit/picture_insert.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/format/run_format.h"
#include "core/layout/format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/picture/bmp_file.h"
#include "core/picture/dib.h"
#include "core/picture/dib_gdi.h"
#include "core/picture/metafile_pict.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/line_chars.h"
#include "edit/typing.h"
#include "edit/typing_rules.h"
#include "edit/undo.h"

namespace {

enum class ClearUndo : bool { No, Yes };

// Where the picture goes and how many blanks reach it from the end of a shorter line.
struct PictPlace {
    LineAddr Line;
    u16 From = 0;
    u16 Pad = 0;
};

std::optional<PictPlace> PlaceAtCaret(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    if (!caret) return std::nullopt;
    const u16 column = engine.View.CaretColumn;
    if (LengthWith(caret, column, 1) > kTypedLineLimit) return std::nullopt;
    const u16 reach = ReachableLength(caret);
    return PictPlace{caret.Address(), std::min(column, reach), static_cast<u16>(column > reach ? column - reach : 0)};
}

// Takes the blanks and the placeholder back out after the run could not be had.
void TakeTextBack(Engine& engine, const PictPlace& place) {
    // Taking characters out of runs cannot fail.
    if (place.Pad > 0) static_cast<void>(RunAdjustLength(engine, place.Line, place.From, -place.Pad, HeightUpdate::No));
    LineCloseText(engine, place.Line, place.From, static_cast<u16>(place.Pad + 1));
}

// The blanks join the run before them; the placeholder gets a picture run of its own, which takes the record over.
bool PutPicture(Engine& engine, const PictPlace& place, UniqueVMem& record) {
    EngineView& view = engine.View;
    const u16 added = static_cast<u16>(place.Pad + 1);
    const auto at = static_cast<u16>(place.From + place.Pad);
    if (!LineOpenText(engine, place.Line, place.From, added)) return false;
    LineFillText(engine, place.Line, place.From, place.Pad, L' ');
    LineFillText(engine, place.Line, at, 1, Placeholder::Picture);
    if (place.Pad > 0 && !RunAdjustLength(engine, place.Line, place.From, place.Pad, HeightUpdate::No)) {
        LineCloseText(engine, place.Line, place.From, added);
        return false;
    }
    const RunType type = view.CurRunType;
    const u16 column = view.CaretColumn;
    view.CurRunType = RunType::Picture;
    view.CaretColumn = at;
    const bool inserted = RunInsertFormatted(engine, place.Line, 1);
    view.CaretColumn = column;
    if (!inserted) {
        view.CurRunType = type;
        TakeTextBack(engine, place);
        return false;
    }
    const LineRef line = LineAt(engine, place.Line);
    RunRef run = RunAt(engine, LineFindRun(engine, *line, at).Run);
    run->ObjectHandle = record.Release();
    return true;
}

// The caret, the line's height and the view after the picture went in.
bool ShowPicture(Engine& engine, const PictPlace& place, bool advanceCaret) {
    EngineView& view = engine.View;
    view.CaretColumn = static_cast<u16>(place.From + place.Pad + (advanceCaret ? 1 : 0));
    CaretXFromColumn(engine);
    {
        LineRef line = LineAt(engine, place.Line);
        if (line) view.DocHeight += LineCalcHeight(engine, *line);
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return true;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult result = FormatParagraph(engine, ParagraphScope::AroundCaret);
        if (result == LayoutResult::Failed) return false;
        if (result == LayoutResult::Changed) return true;
    }
    ViewMarkRepaginateAtCaret(engine);
    ViewRepaint(engine, Erase::No);
    if (view.StateFlags.Has(StateFlag::Redraw)) ViewSyncVScroll(engine);
    return true;
}

// The placeholder and its run, which takes a copy of the record over; none when the selection, the text or the record
// cannot be had, the text then as it was.
std::optional<PictPlace> PlaceRecord(Engine& engine, const PictureObj& picture) {
    if (engine.View.StateFlags.Has(StateFlag::Selection) &&
        InputReplaceSelection(engine, WithUndo::No) != DeleteOutcome::Done) {
        return std::nullopt;
    }
    const std::optional<PictPlace> place = PlaceAtCaret(engine);
    if (!place) return std::nullopt;
    UniqueVMem record = VMemAllocate(engine.Heap, sizeof(PictureObj));
    {
        const VMemView<PictureObj> stored(engine.Heap, record.Get());
        if (!stored) return std::nullopt;
        *stored = picture;
    }
    if (!PutPicture(engine, *place, record)) return std::nullopt;
    return place;
}

// The steps that every insertion shares, from a record whose handles are already listed. A record that does not go in
// takes its handles back out of the lists. Once it is in, the run owns them, so a layout that fails afterwards answers
// false with the picture in place and its handles listed.
bool InsertRecord(Engine& engine, const PictureObj& picture, bool advanceCaret, ClearUndo clear) {
    if (clear == ClearUndo::Yes) UndoClear(engine);
    const std::optional<PictPlace> place = PlaceRecord(engine, picture);
    if (!place) {
        engine.Doc.Dibs.RemoveFree(picture.Dib);
        engine.Doc.Metafiles.RemoveFree(picture.Metafile);
        return false;
    }
    DocSetModified(engine, true);
    return ShowPicture(engine, *place, advanceCaret);
}

PictureObj NewRecord(const Engine& engine, const PictPlacement& placement, PictSize natural) {
    PictureObj picture{};
    picture.Format = engine.View.CurFormat();
    picture.NaturalWidth = static_cast<u16>(natural.Width);
    picture.NaturalHeight = static_cast<u16>(natural.Height);
    picture.Width = placement.Width != 0 ? placement.Width : picture.NaturalWidth;
    picture.Ascent = placement.Height != 0 ? placement.Height : picture.NaturalHeight;
    picture.Scale = static_cast<u16>(placement.Scale);
    return picture;
}

bool FitsField(i64 value) {
    return value >= 0 && value <= 0xFFFF;
}

// The header stored in the block must not claim more bits than the block holds; one written without the size of its
// bits gets it. False, the block as it was, when the claim is too large. The table is the stored header's: a long
// header holds its masks itself.
bool SettleImageSize(HGLOBAL dib, const BITMAPINFOHEADER& described) {
    const GlobalView<u8> bytes(dib);
    if (!bytes) return false;
    // A block too short for the 40-byte header has the core one, which states no size of its bits.
    if (bytes.Span().size() < sizeof(BITMAPINFOHEADER)) return true;
    auto* stored = reinterpret_cast<BITMAPINFOHEADER*>(bytes.Span().data());
    if (stored->biSize < sizeof(BITMAPINFOHEADER)) return true;
    const u64 head = u64{stored->biSize} + DibPaletteSize(*stored);
    const u64 held = bytes.Span().size() > head ? bytes.Span().size() - head : 0;
    if (stored->biSizeImage > held) return false;
    if (stored->biSizeImage == 0 && stored->biCompression == BI_RGB) stored->biSizeImage = described.biSizeImage;
    return true;
}

// The document keeps its bitmaps in the standard form, whose header tells their length, so that a copy of the
// document carries each whole; one put in with another header or its rows top down is kept as a copy in that form.
UniqueGlobal InStandardForm(UniqueGlobal dib) {
    {
        const GlobalView<const u8> bytes(dib.Get());
        const std::optional<DibParts> parts = DescribePackedDib(bytes.Span());
        if (!parts) return {};
        if (DibIsStandard(bytes.Span(), *parts)) return dib;
    }
    const GlobalView<const u8> bytes(dib.Get());
    return DibFromBytes(bytes.Span());
}

// The screen pixels of a placeable header's box; the size given when the header has no resolution.
PictSize PlaceableSize(const PlaceableBox& box, PictSize given) {
    if (box.UnitsPerInch == 0) return given;
    const WindowDC screen = ClientDC(nullptr);
    const i64 perInchX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    const i64 perInchY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    const i64 extentX = std::abs(i64{box.Right} - box.Left);
    const i64 extentY = std::abs(i64{box.Bottom} - box.Top);
    const i64 divisor = i64{box.UnitsPerInch} * 10;
    return {static_cast<int>((perInchX * extentX * 10 + 5) / divisor),
            static_cast<int>((perInchY * extentY * 10 + 5) / divisor)};
}

}  // namespace

bool PictInsertPackedDib(Engine& engine, UniqueGlobal dib, const PictPlacement& placement) {
    const std::optional<BITMAPINFOHEADER> header = dib ? DibInfo(dib.Get()) : std::nullopt;
    if (!header || !FitsField(header->biWidth) || !FitsField(std::abs(i64{header->biHeight}))) return false;
    if (!SettleImageSize(dib.Get(), *header)) return false;
    dib = InStandardForm(std::move(dib));
    if (!dib) return false;
    const PictSize natural{static_cast<int>(header->biWidth), static_cast<int>(std::abs(i64{header->biHeight}))};
    PictureObj picture = NewRecord(engine, placement, natural);
    picture.Dib = engine.Doc.Dibs.Add(std::move(dib));
    return picture.Dib != 0 && InsertRecord(engine, picture, placement.AdvanceCaret, ClearUndo::Yes);
}

bool PictInsertHBitmap(Engine& engine, HBITMAP bitmap, const PictPlacement& placement) {
    UniqueGlobal dib = bitmap ? DibFromBitmap(bitmap) : UniqueGlobal();
    return dib && PictInsertPackedDib(engine, std::move(dib), placement);
}

bool PictInsertMetafile(Engine& engine, UniqueMetafile metafile, const PictPlacement& placement, PictSize natural,
                        const PlaceableBox* header) {
    if (!metafile) return false;
    if (header) natural = PlaceableSize(*header, natural);
    if (!FitsField(natural.Width) || !FitsField(natural.Height)) return false;
    PictureObj picture = NewRecord(engine, placement, natural);
    if (header) {
        picture.Bounds[0] = header->Left;
        picture.Bounds[1] = header->Top;
        picture.Bounds[2] = header->Right;
        picture.Bounds[3] = header->Bottom;
    }
    picture.Metafile = engine.Doc.Metafiles.Add(std::move(metafile));
    return picture.Metafile != 0 && InsertRecord(engine, picture, placement.AdvanceCaret, ClearUndo::Yes);
}

bool PictInsertMetafileScaled(Engine& engine, HGLOBAL metaPict, bool advanceCaret) {
    METAFILEPICT picture{};
    {
        const GlobalView<METAFILEPICT> view(metaPict);
        if (!view) return false;
        picture = *view;
    }
    UniqueMetafile copy = MetafileCopy(picture.hMF);
    if (!copy) return false;
    // Measured on the DC that the view paints on: one held from outside, else the window's own.
    const HDC held = engine.View.PaintDC;
    const WindowDC own = held ? WindowDC() : ClientDC(engine.Window);
    const PictSize natural = MetaPictScreenSize(picture, ScreenMeasures::Of(held ? held : own.Get()));
    const PictScale scale = picture.mm == MM_ISOTROPIC ? PictScale::Aspect : PictScale::Stretch;
    return PictInsertMetafile(engine, std::move(copy), {advanceCaret, scale, 0, 0}, natural, nullptr);
}

bool PictInsertFile(Engine& engine, const wchar_t* fileName, const wchar_t* typeName, PictScale scale) {
    const auto waiting = ShowWaitCursor();
    if (!fileName || !typeName || std::wstring_view(typeName) != L"BMP") return false;
    UniqueGlobal dib = DibLoadFile(fileName);
    return dib && PictInsertPackedDib(engine, std::move(dib), {false, scale, 0, 0});
}

bool PictReinsert(Engine& engine, const PictureObj& saved, ObjectSide side) {
    // The record names its handles by token: they must still be listed.
    if ((saved.Dib == 0) == (saved.Metafile == 0)) return false;
    if (saved.Dib != 0 && !engine.Doc.Dibs.Find(saved.Dib)) return false;
    if (saved.Metafile != 0 && !engine.Doc.Metafiles.Find(saved.Metafile)) return false;
    return InsertRecord(engine, saved, side == ObjectSide::BeforeCaret, ClearUndo::No);
}
