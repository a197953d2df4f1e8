#include <doctest/doctest.h>

#include <string>

#include "base/global_memory.h"
#include "core/document/line_storage.h"
#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/key_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/edit/held_keys.h"
#include "tests/support/snapshot.h"
#include "tests/view/text_document.h"
#include "tests/view/typed_keys.h"

namespace {

constexpr u16 kEditable = 0x24;  // accepts input, enabled
constexpr u16 kMultiLine = 0x100;
constexpr u16 kId = 11;

// A paragraph "ab", a table field and "cd", with the caret on the field.
class FieldFixture {
public:
    explicit FieldFixture(const std::wstring& data, u16 flags = kEditable, DWORD style = 0) : engine(style) {
        line_ = AddParagraphs(engine, {L"abcd"}).front();
        PutCaret(engine, line_, 0, 2);
        const FieldInsertBlock block{.Id = kId, .Attributes = flags, .Name = L"Name"};
        REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
        REQUIRE(engine.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(data.c_str())) == 1);
        REQUIRE(engine.Send(WLM_SETCARETPOS, 2, 0));
        engine.TakeCodes();
    }

    EngineView& View() { return HeldRow(engine.Window())->View; }
    LineAddr Line() const { return line_; }
    HWND Editor() { return View().FieldEditor; }
    bool Editing() { return View().StateFlags.Has(StateFlag::Locked) && IsWindowVisible(Editor()); }

    int EditorWidth() {
        RECT place{};
        GetWindowRect(Editor(), &place);
        return place.right - place.left;
    }

    std::wstring EditorText() {
        wchar_t text[64]{};
        SendMessageW(Editor(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Read as the document holds it, since the message that lends it is refused during an edit.
    std::wstring Data(u16 id = kId) {
        HeldRow row(engine.Window());
        const VMemView<const wchar_t> text(row->Heap, FieldTableDataHandle(*row, id));
        return text ? std::wstring(text.Span().data()) : L"<none>";
    }

    void TypeInEditor(std::wstring_view text) {
        for (const wchar_t character : text) SendMessageW(Editor(), WM_CHAR, character, 0);
    }

    // The editor hands Return and Escape to its owner.
    void PressInEditor(UINT key) {
        SendMessageW(Editor(), WM_KEYDOWN, key, 0);
        SendMessageW(Editor(), WM_KEYUP, key, 0);
    }

    EngineWindow engine;

private:
    LineAddr line_;
};

// Counts the beeps of the library's code, which calls MessageBeep through this program's import table, for as long
// as it lives.
class BeepCounter {
public:
    BeepCounter() : slot_(ImportSlot()) {
        REQUIRE(slot_);
        count_ = 0;
        Write(reinterpret_cast<void*>(&Counted));
    }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    ~BeepCounter() { Write(original_); }

    int Count() const { return count_; }

private:
    static BOOL WINAPI Counted(UINT) {
        ++count_;
        return TRUE;
    }

    void** ImportSlot() {
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        original_ = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "MessageBeep"));
        auto* module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
        for (; module->Name; ++module) {
            for (auto* slot = reinterpret_cast<void**>(base + module->FirstThunk); *slot; ++slot) {
                if (*slot == original_) return slot;
            }
        }
        return nullptr;
    }

    void Write(void* target) {
        DWORD protection = 0;
        VirtualProtect(slot_, sizeof(void*), PAGE_READWRITE, &protection);
        *slot_ = target;
        VirtualProtect(slot_, sizeof(void*), protection, &protection);
    }

    static inline int count_ = 0;
    void* original_ = nullptr;
    void** slot_;
};

std::wstring TextOf(HGLOBAL block) {
    const GlobalView<const wchar_t> text(block);
    return text ? std::wstring(text.Span().data()) : L"<none>";
}

}  // namespace

TEST_CASE("a character typed on a field opens the editor with that character alone, and Return stores it") {
    FieldFixture field(L"abc");
    CHECK(field.engine.Send(WM_CHAR, L'x') == 0);
    REQUIRE(field.Editing());
    CHECK(GetFocus() == field.Editor());
    CHECK(field.EditorText() == L"x");
    // The field takes its data's width, so the editor grows with the text.
    const int narrow = field.EditorWidth();
    field.TypeInEditor(L"yz");
    CHECK(field.EditorText() == L"xyz");
    CHECK(field.EditorWidth() > narrow);

    std::wstring reported;
    field.engine.Parent().Answer([&](Notification notification) -> LRESULT {
        if (notification.Code == WLN_FIELDSTORED)
            reported = TextOf(reinterpret_cast<HGLOBAL>(field.engine.Send(WLM_GETNOTIFYDATA)));
        return 0;
    });
    field.PressInEditor(VK_RETURN);
    CHECK_FALSE(field.Editing());
    CHECK_FALSE(field.View().StateFlags.Has(StateFlag::Locked));
    CHECK(field.Data() == L"xyz");
    // The parent hears the field's own text, which is a table field's name.
    CHECK(reported == L"Name");
    CHECK(InOrder(field.engine.TakeCodes(), {WLN_FIELDVALUEQUERY, WLN_FIELDSTORED}));
    CHECK(GetFocus() == field.engine.Window());
    CHECK(Check(field.engine).empty());
}

TEST_CASE("a value the parent refuses keeps the edit open, with the gated messages refused meanwhile") {
    FieldFixture field(L"abc");
    std::wstring offered;
    FieldValueAnswer answer{};
    field.engine.Parent().Answer([&](Notification notification) -> LRESULT {
        if (notification.Code == WLN_FIELDVALUEQUERY) return 1;
        if (notification.Code != WLN_FIELDVALUE) return 0;
        offered = TextOf(reinterpret_cast<HGLOBAL>(field.engine.Send(WLM_GETNOTIFYDATA)));
        return reinterpret_cast<LRESULT>(&answer);
    });
    field.engine.Send(WM_CHAR, L'x');
    REQUIRE(field.Editing());
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT, 1) == 0);
    CHECK(offered == L"x");
    CHECK(field.Editing());
    CHECK(field.engine.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(L"other")) == 0);
    CHECK(field.engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"other")) == 0);
    CHECK(field.engine.Send(WLM_SELECTALL) == 0);
    CHECK(field.Data() == L"abc");

    SUBCASE("the parent answers the typed block itself, which is freed once") {
        // Storing selected the editor's text, which what is typed next replaces.
        field.TypeInEditor(L"yz");
        field.engine.Parent().Answer([&](Notification notification) -> LRESULT {
            if (notification.Code == WLN_FIELDVALUEQUERY) return 1;
            if (notification.Code != WLN_FIELDVALUE) return 0;
            answer = {reinterpret_cast<HGLOBAL>(field.engine.Send(WLM_GETNOTIFYDATA)), 1};
            return reinterpret_cast<LRESULT>(&answer);
        });
        CHECK(field.engine.Send(WLM_ENDFIELDEDIT, 1) == 1);
        CHECK(field.Data() == L"yz");
    }
    SUBCASE("the parent answers a text of its own and hands it over") {
        answer = {GlobalCopyOf(std::span<const wchar_t>(L"shown", 6)).Release(), 1};
        CHECK(field.engine.Send(WLM_ENDFIELDEDIT, 0) == 1);
        CHECK(field.Data() == L"shown");
        CHECK(GlobalSize(answer.Text) == 0);
    }
    CHECK_FALSE(field.Editing());
    CHECK(field.engine.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(L"other")) == 1);
}

TEST_CASE("Escape closes the editor without storing, puts the old pixels back and still reports the field") {
    FieldFixture field(L"abc");
    REQUIRE(field.View().CurRunType == RunType{kId});
    const Snapshot before(field.engine.Window());
    field.engine.Send(WM_CHAR, L'x');
    field.TypeInEditor(L"yz");
    REQUIRE(field.Editing());
    field.PressInEditor(VK_ESCAPE);
    CHECK_FALSE(field.Editing());
    CHECK(field.Data() == L"abc");
    const Codes codes = field.engine.TakeCodes();
    CHECK(Contains(codes, WLN_FIELDSTORED));
    CHECK_FALSE(Contains(codes, WLN_FIELDVALUEQUERY));
    // The caret came back with the focus, which the picture before had not.
    REQUIRE(GetFocus() == field.engine.Window());
    HideCaret(field.engine.Window());
    CHECK(Snapshot(field.engine.Window()) == before);
}

TEST_CASE("a single-line field edits the first line of its value and keeps the rest") {
    FieldFixture field(L"one\rtwo");
    field.engine.Send(WM_CHAR, L' ');
    REQUIRE(field.Editing());
    // A space opens the edit on the shown value, selected, so that typing replaces it.
    CHECK(field.EditorText() == L"one");
    CHECK(HeldRow(field.Editor())->View.StateFlags.Has(StateFlag::Selection));
    field.TypeInEditor(L"1");
    field.PressInEditor(VK_RETURN);
    CHECK(field.Data() == L"1\rtwo");
}

TEST_CASE("a field that accepts no input or is not enabled beeps and opens nothing") {
    for (const u16 flags : {u16{0x04}, u16{0x20}}) {
        CAPTURE(flags);
        FieldFixture field(L"abc", flags);
        // With dotted frames every field is the current run at the caret, enabled or not.
        field.engine.Send(WLM_SETFIELDFRAMES, 1);
        REQUIRE(field.engine.Send(WLM_SETCARETPOS, 3, 0));
        REQUIRE(field.engine.Send(WLM_SETCARETPOS, 2, 0));
        REQUIRE(field.View().CurRunType == RunType{kId});
        const BeepCounter beeps;
        CHECK(field.engine.Send(WM_CHAR, L'x') == 0);
        CHECK(beeps.Count() == 1);
        CHECK(TextOfLine(field.engine, field.Line()) ==
              L"ab\x01"
              L"cd");
        CHECK_FALSE(field.Editing());
        CHECK(field.Data() == L"abc");
    }
}

TEST_CASE("the operations that must not run during an edit store the value first, and wait while it is refused") {
    struct Operation {
        const char* Name;
        UINT Message;
        WPARAM WParam;
        LPARAM LParam;
    };
    const Operation operations[] = {
        {"select all", WLM_SELECTALL, 0, 0},
        {"a caret key", WLM_KEYDOWN, VK_LEFT, 0},
        {"a click", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1)},
        {"a reset", WLM_RESETDOC, 0, 0},
        {"scrolling", WM_VSCROLL, SB_LINEDOWN, 0},
        {"undo", WLM_UNDO, 0, 0},
    };
    for (const Operation& operation : operations) {
        for (const bool refused : {false, true}) {
            CAPTURE(operation.Name);
            CAPTURE(refused);
            FieldFixture field(L"abc", kEditable, WLS_UNDO);
            field.engine.Parent().Answer([refused](Notification notification) -> LRESULT {
                return refused && notification.Code == WLN_FIELDVALUEQUERY ? 1 : 0;
            });
            field.engine.Send(WM_CHAR, L'x');
            REQUIRE(field.Editing());
            field.engine.Send(operation.Message, operation.WParam, operation.LParam);
            if (operation.Message == WM_LBUTTONDOWN) field.engine.Send(WM_LBUTTONUP, 0, operation.LParam);
            CHECK(field.Editing() == refused);
            if (refused) {
                CHECK(field.View().CaretColumn == 2);
                CHECK(field.Data() == L"abc");
                CHECK_FALSE(field.View().StateFlags.Has(StateFlag::Selection));
            } else if (operation.Message != WLM_RESETDOC) {
                CHECK(field.Data() == L"x");
            } else {
                CHECK(field.engine.Send(WLM_GETLASTFIELDINDEX) == 0);
            }
            CHECK(Check(field.engine).empty());
        }
    }
}

TEST_CASE("Ctrl+Tab stores the value and opens the editor on the next field, its value selected") {
    FieldFixture field(L"abc");
    constexpr u16 kOther = 12;
    PutCaret(field.engine, field.Line(), 0, 4);
    const FieldInsertBlock block{.Id = kOther, .Attributes = kEditable, .Name = L"Other"};
    REQUIRE(field.engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    REQUIRE(field.engine.Send(WLM_SETFIELDDATA, kOther, reinterpret_cast<LPARAM>(L"second")) == 1);
    REQUIRE(field.engine.Send(WLM_SETCARETPOS, 2, 0));
    auto tab = [](HWND window, std::initializer_list<int> keys) {
        const HeldKeys held(keys);
        SendMessageW(window, WM_KEYDOWN, VK_TAB, 0);
        SendMessageW(window, WM_KEYUP, VK_TAB, 0);
    };

    field.engine.Send(WM_CHAR, L'x');
    tab(field.Editor(), {VK_CONTROL});
    CHECK(field.Data() == L"x");
    REQUIRE(field.Editing());
    CHECK(field.View().CaretColumn == 4);
    CHECK(field.EditorText() == L"second");
    CHECK(HeldRow(field.Editor())->View.StateFlags.Has(StateFlag::Selection));

    // Backwards, the value typed over the selection is stored on the way.
    field.TypeInEditor(L"2");
    tab(field.Editor(), {VK_CONTROL, VK_SHIFT});
    CHECK(field.Data(kOther) == L"2");
    REQUIRE(field.Editing());
    CHECK(field.View().CaretColumn == 2);
    CHECK(field.EditorText() == L"x");

    // Without an edit the caret goes to the field and no editor opens.
    field.PressInEditor(VK_ESCAPE);
    REQUIRE_FALSE(field.Editing());
    tab(field.engine.Window(), {VK_CONTROL});
    CHECK(field.View().CaretColumn == 4);
    CHECK_FALSE(field.Editing());
    CHECK(Check(field.engine).empty());
}

TEST_CASE("Ctrl+Tab without another field to go to stores the value and keeps the edit open") {
    FieldFixture field(L"abc");
    field.engine.Send(WM_CHAR, L'x');
    const HeldKeys control{VK_CONTROL};
    SendMessageW(field.Editor(), WM_KEYDOWN, VK_TAB, 0);
    CHECK(field.Editing());
    CHECK(field.Data() == L"x");
    CHECK(field.View().CaretColumn == 2);
}

TEST_CASE("an inline field takes the typed text as its own, and in field-number mode its number") {
    FieldFixture field(L"abc");
    auto head = [&field] {
        HeldRow row(field.engine.Window());
        const LineRef line = LineAt(*row, field.Line());
        const RunRef run = RunAt(*row, LineFindRun(*row, *line, 2).Run);
        return VMemView<FieldObj>(row->Heap, run->Object());
    };
    auto text = [&head] {
        const VMemView<FieldObj> record = head();
        return std::wstring(record.Trailing<wchar_t>().data(), record->TextLength);
    };
    // Clearing the table bit leaves the name as the field's own value.
    head()->FlagWord &= ~static_cast<u16>(FieldFlag::Table);
    REQUIRE(text() == L"Name");

    field.engine.Send(WM_CHAR, L' ');
    CHECK(field.EditorText() == L"Name");
    field.TypeInEditor(L"A much longer value");
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 1);
    CHECK(text() == L"A much longer value");
    CHECK(field.Data() == L"abc");

    HeldRow(field.engine.Window())->View.OptionFlags.Set(OptionFlag::FieldView);
    field.engine.TakeCodes();
    field.engine.Send(WM_CHAR, L' ');
    CHECK(field.EditorText() == L"0");
    field.TypeInEditor(L"42");
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 1);
    CHECK(head()->Number == 42);
    CHECK(text() == L"A much longer value");
    CHECK_FALSE(Contains(field.engine.TakeCodes(), WLN_FIELDSTORED));

    // A number that no field holds is refused, and the edit stays.
    field.engine.Send(WM_CHAR, L'9');
    field.TypeInEditor(L"99");
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 0);
    CHECK(field.Editing());
    CHECK(head()->Number == 42);
    CHECK(Check(field.engine).empty());
}

TEST_CASE("the editor moves with the caret when the owner scrolls it") {
    FieldFixture field(L"abc");
    field.View().CaretY = 40;
    field.engine.Send(WM_CHAR, L'x');
    RECT before{};
    GetWindowRect(field.Editor(), &before);
    CHECK(field.engine.Send(WLM_SCROLLFIELDEDIT, static_cast<WPARAM>(-15)) == 0);
    CHECK(field.View().CaretY == 25);
    RECT after{};
    GetWindowRect(field.Editor(), &after);
    CHECK(after.top == before.top - 15);
    CHECK(after.bottom - after.top == before.bottom - before.top);
    // The caret's y stops at the view's top.
    field.engine.Send(WLM_SCROLLFIELDEDIT, static_cast<WPARAM>(-100));
    CHECK(field.View().CaretY == 0);
}

TEST_CASE("a value typed up to the owner's right edge scrolls the owner sideways, and the editor goes with it") {
    FieldFixture field(L"abc");
    field.engine.Send(WM_CHAR, L'm');
    RECT start{};
    GetWindowRect(field.Editor(), &start);
    for (int typed = 0; typed < 200 && field.View().HScrollOffset == 0; ++typed) field.TypeInEditor(L"m");
    REQUIRE(field.View().HScrollOffset > 0);
    CHECK(field.Editing());
    CHECK(GetFocus() == field.Editor());
    RECT moved{};
    GetWindowRect(field.Editor(), &moved);
    CHECK(moved.left == start.left - field.View().HScrollOffset);
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 1);
    CHECK(field.Data().size() > 10);
}

TEST_CASE("a multi-line field's editor grows by a line at each line break, and stores the lines") {
    FieldFixture field(L"old", kEditable | kMultiLine);
    field.engine.Send(WM_CHAR, L'a');
    auto height = [&field] {
        RECT place{};
        GetWindowRect(field.Editor(), &place);
        return place.bottom - place.top;
    };
    const int oneLine = height();
    {
        // Ctrl+Return breaks the line in the editor, which hands only Return alone to its owner.
        const HeldKeys control{VK_CONTROL};
        SendMessageW(field.Editor(), WM_KEYDOWN, VK_RETURN, 0);
        SendMessageW(field.Editor(), WM_KEYUP, VK_RETURN, 0);
    }
    CHECK(height() > oneLine);
    // The caret goes down in the editor, which is tall enough for the new line.
    CHECK(HeldRow(field.Editor())->View.CaretY > 0);
    field.TypeInEditor(L"b");
    field.PressInEditor(VK_RETURN);
    CHECK_FALSE(field.Editing());
    CHECK(field.Data() == L"a\rb");
}

TEST_CASE("a window destroyed during an edit leaves nothing behind") {
    FieldFixture field(L"abc");
    field.engine.Send(WM_CHAR, L'x');
    REQUIRE(field.Editing());
    DestroyWindow(field.engine.Window());
}

TEST_CASE("a fixed-width multi-line field's editor wraps at the field's width and grows with the wrapped lines") {
    FieldFixture field(L"old", kEditable | kMultiLine | 0x80);
    field.engine.Send(WM_CHAR, L'a');
    RECT start{};
    GetWindowRect(field.Editor(), &start);
    field.TypeInEditor(L"a bb cc dd ee ff gg hh");
    RECT grown{};
    GetWindowRect(field.Editor(), &grown);
    {
        // The editor shows its first line still: its caret stands below all the lines before its own.
        HeldRow editor(field.Editor());
        CHECK(editor->View.LineCount > 2);
        int above = 0;
        for (const LineRef& line : AllLines(*editor)) {
            if (line.Address() == editor->View.CaretLineAddr()) break;
            above += line->Height();
        }
        CHECK(editor->View.CaretY == above);
    }
    CHECK(grown.bottom - grown.top > start.bottom - start.top);
    CHECK(grown.right - grown.left == start.right - start.left);
    field.PressInEditor(VK_RETURN);
    // Wrapping only shows the value; it takes no line ends.
    CHECK(field.Data() == L"aa bb cc dd ee ff gg hh");
}

TEST_CASE("a value too long for a field is not stored, whoever stores it, and the edit stays open") {
    const std::wstring tooLong(kMaxFieldData + 1, L'w');
    for (const bool parentStores : {false, true}) {
        CAPTURE(parentStores);
        FieldFixture field(L"abc");
        FieldValueAnswer answer{};
        field.engine.Parent().Answer([&](Notification notification) -> LRESULT {
            if (notification.Code == WLN_FIELDVALUEQUERY) return parentStores ? 1 : 0;
            if (notification.Code != WLN_FIELDVALUE) return 0;
            answer = {GlobalCopyOf(std::span<const wchar_t>(tooLong.c_str(), tooLong.size() + 1)).Release(), 1};
            return reinterpret_cast<LRESULT>(&answer);
        });
        field.engine.Send(WM_CHAR, L'x');
        if (!parentStores) SendMessageW(field.Editor(), WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(tooLong.c_str()));
        CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 0);
        CHECK(field.Editing());
        CHECK(field.Data() == L"abc");
    }
}

TEST_CASE("an editor destroyed by someone else stores nothing, and the next character makes a new one") {
    FieldFixture field(L"abc");
    field.engine.Send(WM_CHAR, L'x');
    DestroyWindow(field.Editor());
    CHECK(field.engine.Send(WLM_ENDFIELDEDIT) == 1);
    CHECK(field.Data() == L"abc");
    CHECK_FALSE(field.View().StateFlags.Has(StateFlag::Locked));
    field.engine.Send(WM_CHAR, L'y');
    CHECK(field.Editing());
    CHECK(field.EditorText() == L"y");
}
