/*
 * Tests how an engine window puts a copy on the clipboard, remembers it, loses it, and pastes text
 * or pictures from there. Copies are built by hand as ClipCopy values and handed over through
 * PutAll, so that the formats can be chosen one by one. The clipboard is shared by the whole
 * session and can be open for one window at a time, so the helpers open it only for a short scope.
 * Tests that filled it end by emptying it in the name of the parent window, which takes the
 * ownership from the engine window and leaves nothing for the next test.
 */
#include <string>
#include <utility>

#include "base/user.h"
#include "core/document/record_ref.h"
#include "edit/clipboard.h"
#include "edit/fragment/fragment.h"
#include "edit/paste.h"
#include "tests/view/clipboard_data.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// A fragment of no lines: its header, no fonts and no colours.
UniqueGlobal EmptyScrap() {
    // The size of a header with nothing behind it. Only the marker and the version are written
    // below.
    constexpr size_t kHeaderSize = 56;
    UniqueGlobal scrap = GlobalAllocate(kHeaderSize);
    const GlobalView<BYTE> bytes(scrap.Get());
    REQUIRE(bytes);
    // Writes the value byte by byte with the lowest byte first, so the field may lie at any
    // offset, aligned or not.
    const auto put = [&bytes](size_t at, u32 value, size_t size) {
        for (size_t i = 0; i < size; ++i) bytes.Span()[at + i] = static_cast<BYTE>(value >> (8 * i));
    };
    put(FragmentScrap::Marker, kFragmentMarker, 2);
    put(FragmentScrap::Version, WLF_VERSION, 4);
    return scrap;
}

UniqueGlobal OwnedText(std::wstring_view text) {
    return UniqueGlobal(TextBlock(text));
}

// A packed DIB of one white pixel, 24 bits deep.
UniqueGlobal OnePixelDib() {
    // Rows of a DIB are padded to a multiple of 4 bytes, so the 3 bytes of a single pixel take 4.
    UniqueGlobal dib = GlobalAllocate(sizeof(BITMAPINFOHEADER) + 4);
    const GlobalView<BITMAPINFOHEADER> header(dib.Get());
    REQUIRE(header);
    *header = {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = 1, .biHeight = 1, .biPlanes = 1, .biBitCount = 24};
    return dib;
}

// A packed DIB of 24 bits, black, of the given size.
UniqueGlobal PictureDib(LONG width, LONG height) {
    // Rounds the row up to a multiple of 4 bytes: a width of 1 needs 3 bytes and gets 4, a width
    // of 40 needs 120 and keeps 120.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    UniqueGlobal dib = GlobalAllocate(sizeof(BITMAPINFOHEADER) + rowBytes * static_cast<size_t>(height));
    const GlobalView<BITMAPINFOHEADER> header(dib.Get());
    REQUIRE(header);
    *header = {
        .biSize = sizeof(BITMAPINFOHEADER), .biWidth = width, .biHeight = height, .biPlanes = 1, .biBitCount = 24};
    return dib;
}

// Without the scrap the copy is plain text, which also keeps the owner-display format off the
// clipboard.
ClipCopy TextCopy(std::wstring_view text, bool withScrap = true) {
    ClipCopy copy;
    copy.Fragment.Text = OwnedText(text);
    if (withScrap) copy.Fragment.Scrap = EmptyScrap();
    return copy;
}

// Takes the copy by value, so the caller has given up its handles whether or not the clipboard
// accepts them.
bool PutAll(HWND window, ClipCopy copy) {
    HeldRow row(window);
    return ClipboardPutAll(*row, std::move(copy));
}

HandlePair Remembered(const EngineWindow& engine) {
    return FilledBy<HandlePair>(engine, WLM_GETCLIPHANDLES);
}

// The message carries a global block with the rectangle and not a pointer to it. The sender owns
// the block and frees it once the message is handled.
void SizeClipboard(const EngineWindow& engine, HWND viewer, const RECT& size) {
    const HGLOBAL block = RecordBlock(size);
    engine.Send(WM_SIZECLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(block));
    GlobalFree(block);
}

}  // namespace

TEST_CASE("a copy puts the fragment, owner-display data and text, which the window remembers") {
    EngineWindow engine;
    REQUIRE(PutAll(engine.Window(), TextCopy(L"hello")));
    const std::set<UINT> formats = ClipboardFormats();
    for (const UINT format : {FragmentFormat(), UINT{CF_OWNERDISPLAY}, UINT{CF_UNICODETEXT}}) {
        CAPTURE(format);
        CHECK(formats.contains(format));
    }
    for (const UINT format : {RtfFormat(), UINT{CF_DIB}, UINT{CF_BITMAP}, UINT{CF_METAFILEPICT}}) {
        CAPTURE(format);
        CHECK(!formats.contains(format));
    }
    CHECK(ClipboardText() == L"hello");
    const HandlePair remembered = Remembered(engine);
    {
        // GetClipboardData needs the clipboard open. The handles themselves are compared, so the
        // window must remember the very blocks that it put there and not copies of them.
        const OpenedForTest open;
        CHECK(remembered.Text == GetClipboardData(CF_UNICODETEXT));
        CHECK(remembered.Scrap == GetClipboardData(FragmentFormat()));
    }
    // Text alone comes without the fragment and without anything for the viewers to draw.
    REQUIRE(PutAll(engine.Window(), TextCopy(L"plain", false)));
    // The new copy replaces the old one as a whole: neither the fragment of the first copy nor its
    // remembered handle may survive.
    CHECK(!ClipboardFormats().contains(FragmentFormat()));
    CHECK(!ClipboardFormats().contains(CF_OWNERDISPLAY));
    CHECK(Remembered(engine).Scrap == nullptr);
    // The parent becomes the owner, and the engine window is told that its contents are destroyed.
    EmptyClipboardAs(engine.Parent().Handle());
}

TEST_CASE("once the copying window is gone its text and bitmaps stay, its fragment goes, and a paste takes the text") {
    // Created outside the block, so it outlives the copier and pastes after the copier's window is
    // destroyed.
    EngineWindow paster;
    {
        EngineWindow copier;
        ClipCopy copy = TextCopy(L"kept");
        copy.Dib = OnePixelDib();
        copy.Bitmap = UniqueBitmap(CreateBitmap(2, 2, 1, 1, nullptr));
        REQUIRE(PutAll(copier.Window(), std::move(copy)));
        // Checked while the copier still lives, so that the bitmap found later is known to have
        // been there from the start.
        CHECK(ClipboardFormats().contains(CF_BITMAP));
    }
    const std::set<UINT> formats = ClipboardFormats();
    for (const UINT format : {UINT{CF_UNICODETEXT}, UINT{CF_DIB}, UINT{CF_BITMAP}}) {
        CAPTURE(format);
        CHECK(formats.contains(format));
    }
    CHECK(!formats.contains(FragmentFormat()));
    CHECK(!formats.contains(CF_OWNERDISPLAY));
    CHECK(ClipboardText() == L"kept");
    // The text on the clipboard came from another window, so this one has no copy of its own to
    // remember.
    CHECK(Remembered(paster).Text == nullptr);
    paster.Send(WM_PASTE);
    CHECK(paster.Send(WLM_GETLINELENGTH, 0, 0) == 4);
    EmptyClipboardAs(paster.Parent().Handle());
}

TEST_CASE("the clipboard's contents destroyed, the window forgets the copy") {
    EngineWindow engine;
    REQUIRE(PutAll(engine.Window(), TextCopy(L"gone")));
    CHECK(Remembered(engine).Text != nullptr);
    EmptyClipboardAs(engine.Parent().Handle());
    const HandlePair remembered = Remembered(engine);
    CHECK(remembered.Text == nullptr);
    CHECK(remembered.Scrap == nullptr);
}

TEST_CASE("a clipboard that another window holds open takes no copy: it is freed and the last one stays remembered") {
    EngineWindow engine;
    REQUIRE(PutAll(engine.Window(), TextCopy(L"first")));
    const HandlePair first = Remembered(engine);
    ClipCopy second = TextCopy(L"second");
    second.Bitmap = UniqueBitmap(CreateBitmap(2, 2, 1, 1, nullptr));
    // Noted before the move, which leaves `second` without its handles. They serve only to ask
    // later whether the objects still exist.
    const HGLOBAL secondText = second.Fragment.Text.Get();
    const HBITMAP secondBitmap = second.Bitmap.Get();
    {
        // Open for the parent, the clipboard cannot be opened for the engine window as well. The
        // scope must end before ClipboardText opens it again.
        const OpenedForTest held(engine.Parent().Handle());
        CHECK(!PutAll(engine.Window(), std::move(second)));
    }
    // A size of 0 and an object type of 0 are what Windows answers for handles that have been
    // freed.
    CHECK(GlobalSize(secondText) == 0);
    CHECK(GetObjectType(secondBitmap) == 0);
    const HandlePair remembered = Remembered(engine);
    CHECK(remembered.Text == first.Text);
    CHECK(remembered.Scrap == first.Scrap);
    CHECK(ClipboardText() == L"first");
    EmptyClipboardAs(engine.Parent().Handle());
}

TEST_CASE(
    "with a copy remembered a viewer's size makes a hidden companion of that size; an empty one ends it, and with none "
    "makes one of no size") {
    EngineWindow engine;
    const HWND viewer = engine.Parent().CreateChild(L"Static", 77, {420, 0, 720, 200});
    REQUIRE(PutAll(engine.Window(), TextCopy(L"shown")));
    SizeClipboard(engine, viewer, {0, 0, 300, 200});
    const HWND companion = CompanionOf(engine);
    REQUIRE(companion);
    CHECK(!IsWindowVisible(companion));
    CHECK(ClientRectOf(companion).right == 300);
    SizeClipboard(engine, viewer, {0, 0, 120, 80});
    // A new size reuses the companion instead of making another.
    CHECK(CompanionOf(engine) == companion);
    CHECK(ClientRectOf(companion).bottom == 80);
    SizeClipboard(engine, viewer, {});
    CHECK(!CompanionOf(engine));
    CHECK(!IsWindow(companion));
    // The same empty rectangle as before has the opposite effect now, because the last one has
    // already ended the companion.
    SizeClipboard(engine, viewer, {});
    const HWND unsized = CompanionOf(engine);
    REQUIRE(unsized);
    const RECT client = ClientRectOf(unsized);
    CHECK(IsRectEmpty(&client));
    EmptyClipboardAs(engine.Parent().Handle());
}

TEST_CASE("the paste of handed blocks answers 0 and pastes nothing while the document may not be changed") {
    struct Case {
        std::string Name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*Set)(EngineView& view);
        // The expected reply and the expected length of the first line: 6 is the length of
        // "handed".
        LRESULT Answer;
        LRESULT Length;
    };
    const Case cases[] = {
        {"field edited", [](EngineView& view) { view.StateFlags.Set(StateFlag::Locked); }, 0, 0},
        {"edit pending", [](EngineView& view) { view.OptionFlags.Set(OptionFlag::EditPending); }, 0, 0},
        {"not ready", [](EngineView& view) { view.StateFlags.Clear(StateFlag::Ready); }, 0, 0},
        {"read-only", [](EngineView& view) { view.OptionFlags.Set(OptionFlag::ReadOnly); }, 1, 6},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        EngineWindow engine;
        {
            const HeldInstance instance(engine.Window());
            test.Set(instance->View);
        }
        // `text` keeps the block and frees it at the end of the round, so the engine may read it
        // but must not free it.
        const UniqueGlobal text = OwnedText(L"handed");
        HandlePair pair{text.Get(), nullptr};
        engine.TakeCodes();
        CHECK(engine.Send(WLM_PASTEHANDLES, 1, reinterpret_cast<LPARAM>(&pair)) == test.Answer);
        if (test.Answer == 0) CHECK(engine.TakeCodes().empty());
        {
            const HeldInstance instance(engine.Window());
            EngineView& view = instance->View;
            // Lifts the blocking states before the length is asked for, so a 0 there means that
            // nothing was pasted and not that the query was refused.
            view.StateFlags.Set(StateFlag::Ready);
            view.StateFlags.Clear(StateFlag::Locked);
            view.OptionFlags.Clear(OptionFlag::EditPending);
        }
        CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == test.Length);
    }
}

TEST_CASE("a picture on the clipboard goes in at the caret, which stays in front of it: a DIB before a bitmap") {
    struct Case {
        bool Dib;
        bool Bitmap;
        // Equals the height of the expected picture, 30 for the DIB and 50 for the bitmap, and so
        // tells which of the two was pasted.
        u16 Ascent;
    };
    for (const Case& each : {Case{true, true, 30}, Case{false, true, 50}}) {
        CAPTURE(each.Dib);
        EngineWindow engine;
        {
            const OpenedForTest open(engine.Parent().Handle());
            EmptyClipboard();
            // A successful SetClipboardData hands the block to the system, hence Release: the
            // wrapper must not free it too.
            if (each.Dib) REQUIRE(SetClipboardData(CF_DIB, PictureDib(40, 30).Release()));
            if (each.Bitmap) REQUIRE(SetClipboardData(CF_BITMAP, CreateBitmap(70, 50, 1, 32, nullptr)));
        }
        engine.TakeCodes();
        engine.Send(WM_PASTE);
        CHECK_FALSE(Contains(engine.TakeCodes(), WLN_FAILED));
        {
            HeldRow row(engine.Window());
            const LineRef line = CaretLineOf(*row);
            REQUIRE(line);
            CHECK(line->Count == 2);
            CHECK(line->Ascent == each.Ascent);
            CHECK(row->View.CaretColumn == 0);
        }
        EmptyClipboardAs(engine.Parent().Handle());
    }
}

TEST_CASE("a picture on the clipboard that cannot be read is refused, and the document may be edited as before") {
    EngineWindow engine;
    {
        const OpenedForTest open(engine.Parent().Handle());
        EmptyClipboard();
        // Wider than the bits that the block holds.
        UniqueGlobal dib = PictureDib(40, 30);
        // The header now asks for 12000 bytes a row, but the block holds 120. The temporary view
        // unlocks the block at the end of this statement, before the clipboard takes it.
        GlobalView<BITMAPINFOHEADER>(dib.Get())->biWidth = 4000;
        REQUIRE(SetClipboardData(CF_DIB, dib.Release()));
    }
    engine.TakeCodes();
    engine.Send(WM_PASTE);
    CHECK(Contains(engine.TakeCodes(), WLN_FAILED));
    // Typing shows that the refused paste left no lock behind: the character goes in, and it is
    // the only one in the line.
    engine.Send(WM_CHAR, L'x');
    CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == 1);
    EmptyClipboardAs(engine.Parent().Handle());
}
