#include <doctest/doctest.h>

#include <string>

#include "base/global_memory.h"
#include "core/fields/field_data.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "tests/view/text_document.h"
#include "tests/view/typed_keys.h"

namespace {

constexpr u8 kEditable = 0x24;  // accepts input, enabled
constexpr u16 kId = 11;

// A paragraph "ab", a table field and "cd", with the caret on the field.
class FieldFixture {
public:
    explicit FieldFixture(const std::wstring& data, u8 flags = kEditable) {
        line_ = AddParagraphs(engine, {L"abcd"}).front();
        PutCaret(engine, line_, 0, 2);
        REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(kId, flags), reinterpret_cast<LPARAM>(L"Name")) == 1);
        REQUIRE(engine.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(data.c_str())) == 1);
        REQUIRE(engine.Send(WLM_SETCARETPOS, 2, 0));
        REQUIRE(View().CurRunType == RunType{kId});
        engine.TakeCodes();
    }

    EngineView& View() { return HeldRow(engine.Window())->View; }
    HWND Editor() { return View().FieldEditor; }
    bool Editing() { return View().StateFlags.Has(StateFlag::Locked) && IsWindowVisible(Editor()); }

    std::wstring EditorText() {
        wchar_t text[64]{};
        SendMessageW(Editor(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
        return text;
    }

    std::wstring Data() {
        const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, kId, 0));
        std::wstring copy = text ? text : L"<locked>";
        engine.Send(WLM_UNLOCKFIELDTEXT);
        return copy;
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
    field.TypeInEditor(L"yz");
    CHECK(field.EditorText() == L"xyz");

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
