#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/field_messages.h"
#include "tests/formats/rtf/rtf_paste.h"

namespace {

struct FieldEntry {
    std::wstring Name;
    std::wstring Data;

    bool operator==(const FieldEntry&) const = default;
};

std::wstring LockedText(const EngineWindow& engine, WPARAM id, bool name) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, name));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

std::vector<FieldEntry> FieldTable(const EngineWindow& engine) {
    std::vector<FieldEntry> entries;
    const LRESULT last = engine.Send(WLM_GETLASTFIELDINDEX);
    for (LRESULT index = 0; index <= last; ++index) {
        // A new table starts with an empty slot.
        const LRESULT id = engine.Send(WLM_GETFIELDID, static_cast<WPARAM>(index));
        if (id == 0) continue;
        entries.push_back(
            {LockedText(engine, static_cast<WPARAM>(id), true), LockedText(engine, static_cast<WPARAM>(id), false)});
    }
    return entries;
}

// The text of the field in front of the caret's column on the first line.
std::wstring FieldTextAt(const EngineWindow& engine, u16 column) {
    REQUIRE(engine.Send(WLM_SETCARETPOS, column, 0));
    std::wstring text(static_cast<size_t>(std::max<LRESULT>(0, engine.Send(WLM_GETFIELDTEXTLENGTH))) + 1, L'\0');
    if (engine.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(text.data())) < 0) return L"<no field>";
    return text.c_str();
}

}  // namespace

namespace doctest {
template <>
struct StringMaker<std::vector<FieldEntry>> {
    static String convert(const std::vector<FieldEntry>& entries) {
        std::string text;
        for (const FieldEntry& entry : entries) {
            for (const wchar_t c : entry.Name + L" = " + entry.Data + L"; ") {
                text += c < 128 ? static_cast<char>(c) : '#';
            }
        }
        return text.c_str();
    }
};
}  // namespace doctest

TEST_CASE("an RTF field becomes an input field named by its instruction, and a second of that name shares its entry") {
    EngineWindow engine;
    REQUIRE(
        PasteRtf(engine,
                 LR"({\rtf1 a{\field{\*\fldinst NAME}{\fldrslt Smith}}b{\field{\*\fldinst name}{\fldrslt Jones}}c})") ==
        1);
    // A field reads as its name in the document's text.
    CHECK(DocumentText(engine) == L"a{NAME}b{NAME}c");
    CHECK(FieldTable(engine) == std::vector<FieldEntry>{{L"{NAME}", L"Jones"}});
    CHECK(FieldTextAt(engine, 1) == L"Jones");
    CHECK(FieldTextAt(engine, 3) == L"Jones");
}

TEST_CASE("a field as the control writes it comes back whole: a name of any script, tabs, and the lines of its value") {
    EngineWindow engine;
    // Each \u begins a piece of its own, and the pieces join.
    REQUIRE(PasteRtf(engine,
                     L"{\\rtf1 {\\field\\fldmuli{\\*\\fldinst{\\u1048?\\u1084?\\u1103?}}"
                     L"{\\fldrslt{\\u1055?one\\tab 1\\par\r\n\\u1044?two\\line three}}}x}") == 1);
    CHECK(FieldTable(engine) ==
          std::vector<FieldEntry>{{L"{\u0418\u043C\u044F}", L"\u041Fone\t1\r\n\u0414two\r\nthree"}});
    CHECK(DocumentText(engine).ends_with(L"x"));
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
}

TEST_CASE("a field without a name keeps its result as text, and one inside a field's result is text too") {
    EngineWindow engine;
    REQUIRE(
        PasteRtf(
            engine,
            LR"({\rtf1 {\field{\fldrslt plain}} {\field{\*\fldinst A}{\fldrslt x{\field{\*\fldinst B}{\fldrslt y}}}}})") ==
        1);
    // The inner field's result goes in where it stands, and the outer one's before it, since the outer field can no
    // longer be built round the inner one; neither becomes a field.
    CHECK(DocumentText(engine) == L"plain xy");
    CHECK(FieldTable(engine).empty());
}

TEST_CASE("a field's stated width makes it fixed at that width") {
    EngineWindow engine;
    REQUIRE(PasteRtf(engine, LR"({\rtf1 {\field\fldwidth1440{\*\fldinst W}{\fldrslt w}}})") == 1);
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
    CHECK(engine.Send(WLM_GETFIELDWIDTH) == 2540);
}
