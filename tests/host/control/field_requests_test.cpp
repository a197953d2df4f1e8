// The control's own requests on input fields: the name, data and length of the field at the caret, its data set,
// and fields named by the host.
#include <doctest/doctest.h>

#include <string>

#include "base/gdi.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "tests/host/control/request_control.h"

namespace {

constexpr u16 kFieldId = 10;
constexpr u16 kEnabledAttributes = 0x24;  // the caret stops in the field and its data may be typed

// "ab", an input field that the engine alone knows, "cd". The caret is in the field at column 2.
constexpr EnginePos kInField{2, 0};
// The field takes one column however long its data is: a 0, b 1, field 2, c 3, d 4. Column 4
// therefore stays outside it even with "12.50" inside.
constexpr EnginePos kInText{4, 0};

// Expects an empty document. The name is given to the engine before the field is inserted at the
// caret, and "cd" is typed last so that it follows the field. Without data the field is left as
// the engine makes it.
void TextAroundField(const RequestControl& control, const wchar_t* data = nullptr) {
    control.Type(L"ab");
    REQUIRE(control.SendEngine(WLM_SETFIELDNAME, kFieldId, reinterpret_cast<LPARAM>(L"{AMOUNT}")) == 1);
    const FieldInsertBlock insertion{kFieldId, kEnabledAttributes, L"{AMOUNT}"};
    REQUIRE(control.SendEngine(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&insertion)) != 0);
    if (data) REQUIRE(control.SendEngine(WLM_SETFIELDDATA, kFieldId, reinterpret_cast<LPARAM>(data)) == 1);
    control.Type(L"cd");
}

std::wstring EngineData(const RequestControl& control) {
    // The text is copied between lock and unlock, as the pointer is not to be used once the field
    // is unlocked.
    const auto* text = reinterpret_cast<const wchar_t*>(control.SendEngine(WLM_LOCKFIELDTEXT, kFieldId, 0));
    std::wstring copy = text ? text : L"<none>";
    control.SendEngine(WLM_UNLOCKFIELDTEXT, kFieldId);
    return copy;
}

std::wstring StringAnswer(LRESULT answer) {
    const auto* text = reinterpret_cast<const wchar_t*>(answer);
    // Stops the test at a null answer, since building a string from a null pointer is undefined.
    REQUIRE(text);
    return text;
}

}  // namespace

TEST_CASE("the name at the caret is a new string: \"rte text\" in text and \"bitmap\" on a picture") {
    const RequestControl control;
    control.Type(L"ab");
    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 16, 8));
    REQUIRE(control.SendEngine(WLM_INSERTBITMAP, reinterpret_cast<WPARAM>(bitmap.Get())) == 1);
    control.Type(L"cd");
    struct Case {
        EnginePos Caret;
        const wchar_t* Name;
    };
    // The picture takes column 2, between "ab" and "cd", so the rows look before it, at it and
    // after it.
    constexpr Case kCases[] = {{{0, 0}, L"rte text"}, {{2, 0}, L"bitmap"}, {{4, 0}, L"rte text"}};
    for (const Case& row : kCases) {
        CAPTURE(row.Caret.Column);
        control.PlaceCaret(row.Caret);
        const LRESULT first = control.Send(RCM_FIELDNAME);
        const LRESULT second = control.Send(RCM_FIELDNAME);
        CHECK(StringAnswer(first) == row.Name);
        // Compares the addresses, not the texts: two requests must not hand out the same buffer.
        CHECK(first != second);
    }
}

TEST_CASE("the data of the field at the caret is read as a new string, empty outside a field and without data") {
    const RequestControl control;
    TextAroundField(control);
    control.PlaceCaret(kInField);
    // No data has been set yet, so the expected text is whatever the engine itself holds for the
    // new field.
    CHECK(StringAnswer(control.Send(RCM_FIELDDATA)) == EngineData(control));
    CHECK(control.SendEngine(WLM_SETFIELDDATA, kFieldId, reinterpret_cast<LPARAM>(L"")) == 1);
    CHECK(StringAnswer(control.Send(RCM_FIELDDATA)).empty());
    // The engine lays the field out again, and the caret leaves it.
    control.PlaceCaret(kInField);
    CHECK(control.Send(RCM_SETFIELDDATA, 0, L"12.50") == 1);
    CHECK(EngineData(control) == L"12.50");
    control.PlaceCaret(kInField);
    CHECK(StringAnswer(control.Send(RCM_FIELDDATA)) == L"12.50");
    control.PlaceCaret(kInText);
    // The field still has "12.50"; the answer is empty because the caret is no longer in it.
    CHECK(StringAnswer(control.Send(RCM_FIELDDATA)).empty());
}

TEST_CASE("setting the data outside a field answers -1 and changes no field") {
    const RequestControl control;
    TextAroundField(control, L"7");
    control.PlaceCaret(kInText);
    CHECK(control.Send(RCM_SETFIELDDATA, 0, L"8") == -1);
    // The engine is asked by the field's identifier, so the check does not depend on where the
    // caret is.
    CHECK(EngineData(control) == L"7");
}

TEST_CASE("the data length answers -1 while no row of bound data is current, in a field too") {
    const RequestControl control;
    TextAroundField(control, L"12.50");
    // Both positions give -1, although the field has five characters of data: without a current
    // row the caret makes no difference.
    for (const EnginePos caret : {kInField, kInText}) {
        control.PlaceCaret(caret);
        CHECK(control.Send(RCM_FIELDDATALENGTH) == -1);
    }
}

TEST_CASE("deleting takes the whole field at the caret, and elsewhere what is selected") {
    const RequestControl control;
    TextAroundField(control, L"7");
    control.PlaceCaret(kInText);
    REQUIRE(control.SendEngine(WLM_SELECTFROMCARET, 1, 0));
    control.Send(RCM_DELETE);
    // The line was a, b, field, c, d. The selected "d" is gone, which leaves four columns; the
    // field goes next and leaves three.
    CHECK(control.SendEngine(WLM_GETLINELENGTH, 0, 0) == 4);
    control.PlaceCaret(kInField);
    CHECK(control.Send(RCM_DELETE) == 0);
    CHECK(control.SendEngine(WLM_GETLINELENGTH, 0, 0) == 3);
    control.PlaceCaret({0, 0});
    REQUIRE(control.SendEngine(WLM_SELECTALL));
    // Selecting everything shows which characters are left, where the length alone would not.
    CHECK(control.Selected() == L"abc");
}

TEST_CASE("a field inserted by name answers its name in lower case, and goes when it is deleted by name") {
    const RequestControl control;
    control.Type(L"ab");
    // The host gives the name without braces and in mixed case; the answer below is in lower case.
    CHECK(control.Send(RCM_INSERTFIELD, kEnabledAttributes, L"Amount") == 0);
    control.Type(L"cd");
    control.PlaceCaret(kInField);
    CHECK(StringAnswer(control.Send(RCM_FIELDNAME)) == L"amount");
    // A host may name the field with a string it cannot write to.
    static const wchar_t kName[] = L"amount";
    // The array is constant, so any change of case or added braces must be made on a copy of the
    // name.
    CHECK(control.Send(RCM_DELETEFIELDBYNAME, 0, kName) == 0);
    CHECK(std::wstring(kName) == L"amount");
    CHECK(control.SendEngine(WLM_GETLINELENGTH, 0, 0) == 4);
    control.PlaceCaret(kInField);
    // With the field gone, column 2 is the "c" of "abcd", which is plain text.
    CHECK(StringAnswer(control.Send(RCM_FIELDNAME)) == L"rte text");
}

TEST_CASE("a field whose document name is longer than the name buffer answers it cut to fit") {
    const RequestControl control;
    control.Type(L"ab");
    // 300 letters and two braces, 302 characters in all.
    const std::wstring name = L"{" + std::wstring(300, L'N') + L"}";
    REQUIRE(control.SendEngine(WLM_SETFIELDNAME, kFieldId, reinterpret_cast<LPARAM>(name.c_str())) == 1);
    const FieldInsertBlock insertion{kFieldId, kEnabledAttributes, name.c_str()};
    REQUIRE(control.SendEngine(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&insertion)) != 0);
    // Pasting brings the control's name table in line with the document.
    CHECK(control.Send(RCM_PASTERTF, 0, L"{\\rtf1 cd}") > 0);
    control.PlaceCaret(kInField);
    const std::wstring answered = StringAnswer(control.Send(RCM_FIELDNAME));
    CHECK(answered.size() > 200);
    // The 300 letters must have been cut. The limits leave the exact length open but rule out both
    // the whole name and a short remnant.
    CHECK(answered.size() <= 257);
    // Every character is a lower-case "n", so the cut name has neither a brace nor stray
    // characters at its end.
    CHECK(answered == std::wstring(answered.size(), L'n'));
}
