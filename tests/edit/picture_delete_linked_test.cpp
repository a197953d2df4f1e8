/*
 * Deletes pictures by key, range, cut and direct call, and follows their bitmaps through the
 * document's table, the undo list and the clipboard. A deletion takes the bitmap out of the table,
 * and undo puts a copy back, which the tests prove by comparing bytes taken before and after.
 * PictureLine supplies the usual line with the caret on the picture and sees to it that the
 * clipboard is emptied at the end. Which keys cut instead of just deleting depends on Shift
 * together with the cut-on-replace setting.
 */
#include <cstring>
#include <string>

#include "core/document/line_storage.h"
#include "core/engine/selection_mode.h"
#include "core/memory/vmem.h"
#include "edit/delete_keys.h"
#include "edit/picture_insert.h"
#include "edit/range_delete.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/undo_list.h"
#include "include/engine/option_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/edit/held_keys.h"
#include "tests/edit/typing_fixture.h"
#include "tests/view/typed_keys.h"

namespace {

// A 2 by 2 bitmap whose pixels differ, so that a copy can be told from a blank block. The insertion fills in the size
// of its bits, so a copy is compared with the block as the document held it.
std::string DibBytes() {
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // Each pixel is one value repeated over its 4 bytes, which makes 16 bytes after the header.
    for (const char pixel : {'\x11', '\x22', '\x33', '\x44'}) bytes += std::string(4, pixel);
    return bytes;
}

UniqueGlobal DibBlock() {
    const std::string bytes = DibBytes();
    UniqueGlobal block = GlobalAllocate(bytes.size());
    const GlobalView<char> view(block.Get());
    REQUIRE(view);
    std::memcpy(view.Span().data(), bytes.data(), bytes.size());
    return block;
}

// The bytes of the bitmap that the picture at the place names; empty without one.
std::string DibOf(TypingWindow& window, u32 lineIndex, u16 column) {
    HeldRow row = window.Row();
    const LineRef line = LineAt(*row, window.AddressOf(lineIndex));
    const RunRef run = RunAt(*row, LineFindRun(*row, *line, column).Run);
    // A text run has no picture record behind its handle, so the type is checked before the handle
    // is read as one. The empty answer is also what a bitmap no longer in the table gives.
    if (run->Type != RunType::Picture) return {};
    const VMemView<PictureObj> record(row->Heap, run->ObjectHandle);
    const GlobalView<const char> bytes(row->Doc.Dibs.Find(record->Dib));
    // The bytes are copied into a string, so the result stays valid once the view and the row have
    // gone.
    return bytes ? std::string(bytes.Span().data(), bytes.Span().size()) : std::string();
}

// A key on a picture may cut it to the clipboard, which then holds a bitmap of this process beyond the case; the
// clipboard is emptied once the window has gone and put its copies there.
struct ClipboardEmptiedAfter {
    ClipboardEmptiedAfter() = default;
    // Copying is ruled out so that the clipboard is emptied once for each guard.
    ClipboardEmptiedAfter(const ClipboardEmptiedAfter&) = delete;
    ClipboardEmptiedAfter& operator=(const ClipboardEmptiedAfter&) = delete;
    ~ClipboardEmptiedAfter() {
        // Another program may hold the clipboard open; a destructor is no place to fail a test, so
        // it then leaves things as they are.
        if (!OpenClipboard(nullptr)) return;
        EmptyClipboard();
        CloseClipboard();
    }
};

// "a", a picture and "b" in a window that keeps undo, with the caret on the picture.
class PictureLine {
public:
    explicit PictureLine(DWORD style = WLS_UNDO) : window_(style) {
        window_.MakeLines({L"ab"}, 0, 1);
        HeldRow row = window_.Row();
        REQUIRE(PictInsertPackedDib(*row, DibBlock(), {}));
    }

    TypingWindow& Window() { return window_; }
    HeldRow Row() { return window_.Row(); }

    std::string DibAt(u16 column) { return DibOf(window_, 0, column); }

private:
    // Declared before the window because members are destroyed in reverse order: the window goes
    // first, and the clipboard is emptied after it.
    ClipboardEmptiedAfter emptied_;
    TypingWindow window_;
};

// The literal is split because a hexadecimal escape takes every hex digit that follows, so "\x04b"
// would be the single character 0x4B.
const std::wstring kWithPicture =
    L"a\x04"
    L"b";

}  // namespace

TEST_CASE("A deleted picture comes back with undo, its bitmap copied and the caret on the side the key left it") {
    struct Case {
        std::string Name;
        u16 CaretBefore;
        bool Backspace;
        u16 CaretAfterUndo;
    };
    // Delete starts in front of the picture at column 1, Backspace behind it at column 2. Both
    // leave the caret at 1, so the column after undo shows whether the record remembered the side.
    for (const Case& c : {Case{"Delete", 1, false, 1}, Case{"Backspace", 2, true, 2}}) {
        CAPTURE(c.Name);
        PictureLine line;
        const std::string stored = line.DibAt(1);
        // Without this check an empty string from DibOf would match another empty one at the end
        // and prove nothing.
        REQUIRE(stored.size() == DibBytes().size());
        line.Window().PutCaret(0, c.CaretBefore);
        {
            HeldRow row = line.Row();
            REQUIRE(c.Backspace ? TextDeleteBackward(*row, WithUndo::Yes) : TextDeleteForward(*row, WithUndo::Yes));
            CHECK(row->Doc.Dibs.size() == 0);
            CHECK(UndoGetType(*row, 0) == static_cast<u16>(UndoType::Picture));
            CHECK(row->View.CaretColumn == 1);
        }
        CHECK(line.Window().Texts()[0] == L"ab");
        {
            HeldRow row = line.Row();
            REQUIRE(UndoPerform(*row, 0));
            CHECK(row->View.CaretColumn == c.CaretAfterUndo);
            CHECK(row->Doc.Dibs.size() == 1);
            // The undo used up the one record and added none of its own.
            CHECK_FALSE(UndoCanUndo(*row));
        }
        CHECK(line.Window().Texts()[0] == kWithPicture);
        CHECK(line.DibAt(1) == stored);
        CHECK(line.Window().Check().empty());
    }
}

TEST_CASE("A range deletion frees the pictures it takes, and its undo brings them back") {
    struct Case {
        std::string Name;
        TextPos Anchor;
        TextPos End;
    };
    // The positions are line, then column. The three ranges take the picture inside one line,
    // across one line break, and with both breaks around it, so the undo has to restore text and
    // line breaks as well as the bitmap.
    const Case cases[] = {
        {"the picture alone", {1, 1}, {1, 2}},
        {"from the first line's head", {1, 0}, {2, 1}},
        {"over its whole line", {0, 1}, {2, 0}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.Name);
        TypingWindow window(WLS_UNDO);
        window.MakeLines({L"x", L"ab", L"yz"}, 1, 1);
        {
            HeldRow row = window.Row();
            REQUIRE(PictInsertPackedDib(*row, DibBlock(), {}));
        }
        const std::vector<std::wstring> before = window.Texts();
        const std::string stored = DibOf(window, 1, 1);
        {
            HeldRow row = window.Row();
            // Both ends are filled in before the selection is switched on, so the mode starts with
            // a complete range.
            row->Selection = {.AnchorColumn = c.Anchor.Column,
                              .AnchorLine = c.Anchor.Line,
                              .EndColumn = c.End.Column,
                              .EndLine = c.End.Line};
            SelectionSetMode(*row, true);
            REQUIRE(TextDeleteRange(*row, Announce::No, WithUndo::Yes) == DeleteOutcome::Done);
            CHECK(row->Doc.Dibs.size() == 0);
            REQUIRE(UndoPerform(*row, 0));
            CHECK(row->Doc.Dibs.size() == 1);
        }
        // The texts of the three lines are compared together, which also shows a line break lost
        // or added by the undo.
        CHECK(window.Texts() == before);
        CHECK(DibOf(window, 1, 1) == stored);
        CHECK(window.Check().empty());
    }
}

TEST_CASE("Putting a deleted picture back leaves the older records in the list") {
    PictureLine line;
    line.Window().PutCaret(0, 1);
    {
        HeldRow row = line.Row();
        // The typed character leaves a Typing record under the one of the picture. The first undo
        // must use up the picture's record alone, and the second then takes the "x" away, which
        // gives the line as it was built.
        REQUIRE(TypeChar(*row, L'x', WithUndo::Yes));
        REQUIRE(TextDeleteChar(*row, WithUndo::Yes, ObjectSide::AfterCaret));
        REQUIRE(UndoPerform(*row, 0));
        CHECK(UndoGetType(*row, 0) == static_cast<u16>(UndoType::Typing));
        REQUIRE(UndoPerform(*row, 0));
    }
    CHECK(line.Window().Texts()[0] == kWithPicture);
}

TEST_CASE("A picture deleted without undo, or with its record dropped, gives its bitmap back") {
    SUBCASE("without undo") {
        PictureLine line;
        HeldRow row = line.Row();
        REQUIRE(TextDeleteChar(*row, WithUndo::No, ObjectSide::AfterCaret));
        // With no record there is nothing left that could bring the bitmap back, so the table must
        // be empty as well.
        CHECK_FALSE(UndoCanUndo(*row));
        CHECK(row->Doc.Dibs.size() == 0);
    }
    SUBCASE("record cleared") {
        PictureLine line;
        HeldRow row = line.Row();
        REQUIRE(TextDeleteChar(*row, WithUndo::Yes, ObjectSide::AfterCaret));
        REQUIRE(UndoCanUndo(*row));
        // Dropping the record must not return the picture to the document, so the table is checked
        // again afterwards.
        UndoClear(*row);
        CHECK(row->Doc.Dibs.size() == 0);
    }
}

TEST_CASE("Delete on a picture with cut-on-replace on, then WLM_UNDO, puts it back") {
    PictureLine line(WLS_UNDO);
    const std::string stored = line.DibAt(1);
    const EngineWindow& engine = line.Window().Window();
    // With this setting on and Shift up, Delete removes the picture without cutting it, so the
    // undo below cannot lean on the clipboard.
    engine.Send(WLM_SETCUTONREPLACE, 1);
    Press(engine, VK_DELETE);
    CHECK(line.Window().Texts()[0] == L"ab");
    CHECK(engine.Send(WLM_UNDO) != 0);
    CHECK(line.Window().Texts()[0] == kWithPicture);
    CHECK(line.DibAt(1) == stored);
}

TEST_CASE("A deleted metafile picture comes back as a copy of its metafile") {
    TypingWindow window(WLS_UNDO);
    window.MakeLines({L"ab"}, 0, 1);
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    // One line is recorded so that the metafile has some content to be copied.
    LineTo(recorder, 10, 10);
    HeldRow row = window.Row();
    REQUIRE(PictInsertMetafile(*row, UniqueMetafile(CloseMetaFile(recorder)), {}, {20, 20}, nullptr));
    // Called with no buffer, GetMetaFileBitsEx returns the number of bytes needed, which serves as
    // the measure of the copy. The first metafile of the document has the handle 1, and the one
    // put back is found under 1 again.
    const UINT size = GetMetaFileBitsEx(row->Doc.Metafiles.Find(1), 0, nullptr);
    REQUIRE(size > 0);
    REQUIRE(TextDeleteChar(*row, WithUndo::Yes, ObjectSide::AfterCaret));
    CHECK(row->Doc.Metafiles.size() == 0);
    REQUIRE(UndoPerform(*row, 0));
    REQUIRE(row->Doc.Metafiles.size() == 1);
    CHECK(GetMetaFileBitsEx(row->Doc.Metafiles.Find(1), 0, nullptr) == size);
    // The picture must come back through the metafile table and leave nothing in the one for
    // bitmaps.
    CHECK(row->Doc.Dibs.size() == 0);
}

TEST_CASE("A cut, or Delete with cut-on-replace off, puts the picture on the clipboard; undo puts it back") {
    for (const bool byKey : {false, true}) {
        CAPTURE(byKey);
        PictureLine line;
        const EngineWindow& engine = line.Window().Window();
        // The clipboard is emptied first, so a bitmap found on it afterwards was put there by this
        // very step and not by an earlier round.
        REQUIRE(OpenClipboard(nullptr));
        REQUIRE(EmptyClipboard());
        REQUIRE(CloseClipboard());
        if (byKey) {
            Press(engine, VK_DELETE);
        } else {
            engine.Send(WM_CUT);
        }
        CHECK(line.Window().Texts()[0] == L"ab");
        CHECK(IsClipboardFormatAvailable(CF_DIB));
        CHECK(engine.Send(WLM_UNDO) != 0);
        CHECK(line.Window().Texts()[0] == kWithPicture);
    }
}

TEST_CASE("Delete and Backspace put a picture on the clipboard first when Shift and cut-on-replace agree") {
    struct Case {
        bool Backspace;
        bool Shift;
        bool CutOnReplace;
        bool Clipped;
    };
    // The picture is clipped when Shift and the setting are equal, both off or both on, and merely
    // deleted when they differ. Backspace follows the same rule as Delete.
    const Case cases[] = {
        {false, false, false, true}, {false, true, false, false}, {false, false, true, false},
        {false, true, true, true},   {true, false, false, true},  {true, true, true, true},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.Backspace);
        CAPTURE(c.Shift);
        CAPTURE(c.CutOnReplace);
        PictureLine line;
        // The caret goes to the side from which the key reaches the picture: behind it for
        // Backspace, in front of it for Delete.
        line.Window().PutCaret(0, c.Backspace ? 2 : 1);
        const EngineWindow& engine = line.Window().Window();
        engine.Send(WLM_SETCUTONREPLACE, c.CutOnReplace ? 1 : 0);
        REQUIRE(OpenClipboard(nullptr));
        REQUIRE(EmptyClipboard());
        REQUIRE(CloseClipboard());
        {
            // The delete functions take no argument for Shift, so the key has to be held down
            // while they run; the end of the block lets it go before the clipboard is looked at.
            const HeldKeys shift = c.Shift ? HeldKeys{VK_SHIFT} : HeldKeys{};
            HeldRow row = line.Row();
            REQUIRE(c.Backspace ? TextDeleteBackward(*row, WithUndo::Yes) : TextDeleteForward(*row, WithUndo::Yes));
        }
        CHECK(line.Window().Texts()[0] == L"ab");
        CHECK(IsClipboardFormatAvailable(CF_DIB) == c.Clipped);
    }
}
