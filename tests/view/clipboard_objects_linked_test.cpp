/*
 * Checks that a field and a picture come through copy, cut, undo and paste unchanged. WriteObjects
 * builds the document, PictureOf reads the picture back from the engine's own records, and
 * PictureCorners looks at what the window really paints, so a picture that is stored but not drawn
 * is noticed too. Windows are compared by text and by the bytes of the bitmap, never by handles,
 * since these differ from window to window.
 */
#include <cstring>
#include <optional>
#include <string>

#include "core/document/record_ref.h"
#include "core/picture/picture_obj.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/styles.h"
#include "include/engine/undo_messages.h"
#include "tests/support/dib_samples.h"
#include "tests/support/snapshot.h"
#include "tests/view/clipboard_data.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "tests/view/typed_keys.h"

namespace {

constexpr int kPictWidth = 12;
constexpr int kPictHeight = 9;

// The graded bitmap, whose pixels tell their place, alone on the clipboard.
void PutGradedDib(HWND owner) {
    const std::string dib = GradedDib(kPictWidth, kPictHeight);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    REQUIRE(block);
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    const OpenedForTest open(owner);
    EmptyClipboard();
    REQUIRE(SetClipboardData(CF_DIB, block));
}

// The count that WM_GETTEXT returns here includes the closing NUL, so one is taken off. An answer
// of 0 gives an empty string.
std::wstring TextOf(const EngineWindow& engine) {
    std::wstring text(256, L'\0');
    const LRESULT written = engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);
    return text;
}

std::wstring FieldText(const EngineWindow& engine, u16 id, bool name) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, name));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

// WM_PASTE answers nothing; a failure is told to the parent.
bool Paste(EngineWindow& engine) {
    // Drops older codes first, so that a WLN_FAILED found afterwards belongs to this paste.
    engine.TakeCodes();
    engine.Send(WM_PASTE);
    return !Contains(engine.TakeCodes(), WLN_FAILED);
}

// The record and the bitmap's bytes of the picture in the first line, found by its run; nothing without one.
struct PictureSeen {
    u16 Column = 0;
    u16 Width = 0;
    u16 Height = 0;
    std::string Dib;

    bool operator==(const PictureSeen&) const = default;
};

std::optional<PictureSeen> PictureOf(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    const LineRef closing = LineAt(*row, kClosingLine);
    // The lines form a ring: the one after the closing line is the first.
    const LineRef first = LineAt(*row, closing->Next);
    u16 column = 0;
    for (RunRef& run : RunsOf(*row, *first)) {
        if (run->Type == RunType::Picture) {
            const VMemView<PictureObj> record(row->Heap, run->Object());
            REQUIRE(record);
            const GlobalView<const char> bytes(row->Doc.Dibs.Find(record->Dib));
            REQUIRE(bytes);
            // The bytes are copied out, so the result stays valid after the row is released.
            return PictureSeen{column, record->Width, record->Height(), {bytes.Span().begin(), bytes.Span().end()}};
        }
        // Adding up the lengths of the runs passed so far gives the column where the next run
        // begins.
        column = static_cast<u16>(column + run->Length);
    }
    return std::nullopt;
}

// How many pixels of the window show the graded bitmap's top left and bottom right corners.
int PictureCorners(const EngineWindow& engine) {
    // Repaints the whole window, so that no pixels of an earlier state are counted.
    InvalidateRect(engine.Window(), nullptr, TRUE);
    const Snapshot pixels(engine.Window());
    // 2 means that each corner was found once, 0 that the picture is not shown.
    return pixels.Count(GradedColor(0, 0)) + pixels.Count(GradedColor(kPictWidth - 1, kPictHeight - 1));
}

// "ab", field 11 named Amount holding 12.50, and the graded picture pasted behind it, with the caret in front of the
// picture.
void WriteObjects(EngineWindow& engine) {
    REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab")));
    // The low byte of the word is the field's id. The field must exist before its data can be set.
    REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(11, 0x20), reinterpret_cast<LPARAM>(L"Amount")) == 1);
    REQUIRE(engine.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"12.50")) == 1);
    PutGradedDib(engine.Parent().Handle());
    REQUIRE(Paste(engine));
}

}  // namespace

TEST_CASE("a field and a picture survive copy and paste into another window") {
    EngineWindow source;
    WriteObjects(source);
    const std::optional<PictureSeen> picture = PictureOf(source);
    REQUIRE(picture);
    // "ab" takes columns 0 and 1 and the whole field just one, column 2, so the picture stands at
    // 3.
    CHECK(picture->Column == 3);
    REQUIRE(source.Send(WLM_SELECTALL) == 1);
    // `source` has to live until the paste is done, because the fragment leaves the clipboard with
    // the window that copied it, and text alone would bring neither field nor picture.
    source.Send(WM_COPY);

    EngineWindow target;
    REQUIRE(Paste(target));
    CHECK(TextOf(target) == TextOf(source));
    CHECK(target.Send(WLM_GETFIELDID, 1) == 11);
    CHECK(FieldText(target, 11, true) == L"Amount");
    CHECK(PictureOf(target) == picture);
    CHECK(PictureCorners(target) == 2);
    EmptyClipboardAs(target.Parent().Handle());
}

TEST_CASE("A deleted picture comes back with undo, as it was drawn, and on the clipboard it pastes elsewhere") {
    EngineWindow source(WLS_UNDO);
    WriteObjects(source);
    const std::optional<PictureSeen> picture = PictureOf(source);
    REQUIRE(picture);
    REQUIRE(PictureCorners(source) == 2);
    const std::wstring text = TextOf(source);
    // Removes the DIB that WriteObjects put there. Otherwise the check for CF_DIB below would hold
    // even if Delete copied nothing.
    EmptyClipboardAs(source.Parent().Handle());

    // With cut-on-replace off, Delete on a picture cuts it.
    Press(source, VK_DELETE);
    CHECK_FALSE(PictureOf(source));
    CHECK(PictureCorners(source) == 0);
    CHECK(IsClipboardFormatAvailable(CF_DIB));

    CHECK(source.Send(WLM_UNDO) != 0);
    CHECK(TextOf(source) == text);
    CHECK(PictureOf(source) == picture);
    CHECK(PictureCorners(source) == 2);

    EngineWindow target;
    REQUIRE(Paste(target));
    const std::optional<PictureSeen> pasted = PictureOf(target);
    REQUIRE(pasted);
    // Only the bytes are compared: the picture was cut alone, so its column here is not the 3 it
    // had in the source.
    CHECK(pasted->Dib == picture->Dib);
    CHECK(PictureCorners(target) == 2);
    EmptyClipboardAs(target.Parent().Handle());
}
