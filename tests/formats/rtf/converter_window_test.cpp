/*
 * Drives the RTF converter window through its import and export messages and checks the
 * notifications it raises, the text it yields and what its messages return. Each case makes its
 * own Converter, the helper that answers the window's notifications and records their codes and
 * text, so results build up only within one case. Imports come from a file as bytes or from memory
 * as wide text. An export needs its begin message first, then the content, then the end message.
 */
#include "include/control_ids.h"
#include "include/window_classes.h"
#include "standin/shared/testing.h"
#include "tests/formats/rtf/converter.h"

namespace {

std::vector<int> CodesOf(const std::wstring& rtf) {
    Converter converter;
    converter.ImportMemory(rtf);
    return converter.Codes;
}

}  // namespace

TEST_CASE("No answer to a notification stops an import") {
    const std::string rtf = R"({\rtf1{\fonttbl{\f0 A;}}\pard{\b a}\par b{\field{\*\fldinst c}}\tab d})";
    Converter expected;
    expected.ImportFile(rtf);
    Converter converter;
    converter.OtherAnswer = 11;
    CHECK(converter.ImportFile(rtf) == 0);
    CHECK(converter.Codes == expected.Codes);
    CHECK(converter.Text == "[a]\nbc\td");
    // Text is not emptied between imports, so the second one appends and the expected string holds
    // the same text twice.
    converter.ImportMemory(Widened(rtf));
    CHECK(converter.Text == "[a]\nbc\td[a]\nbc\td");
}

TEST_CASE("A font that the parent does not know keeps the character set of the text") {
    Converter converter;
    // In code page 1251, which belongs to character set 204, 0xCF is П and 0xF0 is р. \f9 has no
    // entry in the font table, so the second byte shows whether the set of \f1 still holds.
    converter.ImportFile(R"({\rtf1{\fonttbl{\f1\fcharset204 B;}}\f1\'cf\f9\'f0})");
    CHECK(converter.Text == "Пр");
}

TEST_CASE("A face name or picture data behind a group is not text") {
    using Codes = std::vector<int>;
    CHECK(CodesOf(LR"({\rtf1{\fonttbl{\f0\froman{\*\panose 02}A b;}}})") ==
          Codes{CVN_FONTTBL_BEGIN, CVN_IGNORABLE, CVN_IGNORABLE_END, CVN_FONTENTRY, CVN_F_END, CVN_FONTTBL_END});
    CHECK(CodesOf(LR"({\rtf1{\pict\wmetafile8{\*\x}0100}})") ==
          Codes{CVN_PICT_BEGIN, CVN_IGNORABLE, CVN_IGNORABLE_END, CVN_PICTDATA, CVN_PICT_END});
}

TEST_CASE("Numbers that no message has are left to the default procedure") {
    Converter converter;
    REQUIRE(converter.Send(CVM_EXPORT_BEGIN) == 1);
    for (const UINT unused : {1028, 1037, 1041, 1043, 1045, 1049, 1051, 1053, 1089, 1098, 1118}) {
        CHECK(converter.Send(unused, L"x") == 0);
    }
    REQUIRE(converter.Send(CVM_EXPORT_END) == 1);
    // A bare header and closing brace prove that none of the numbers sent in between wrote
    // anything.
    CHECK(converter.Exported == "{\\rtf1\\ansi\\ansicpg" + std::to_string(GetACP()) + "}");
}

TEST_CASE("Once a write has failed, every later message of the export fails") {
    Converter converter;
    converter.Target = CvTarget::File;
    // This device can be opened, but a write to it fails as on a full disk, so the begin succeeds
    // and the error comes with the text.
    REQUIRE(converter.Send(CVM_EXPORT_BEGIN, L"Z:/dev/full") == 1);
    const std::wstring text(5000, L'a');  // more than is held back
    const CvTextRun run{{}, kCvNone, kCvNone, kCvNone, 0, 0, text.data(), static_cast<i32>(text.size()), 0, 0};
    CHECK(converter.Send(CVM_TEXT, &run) == 0);
    CHECK(converter.Send(CVM_PARD) == 0);
    CHECK(converter.Send(CVM_EXPORT_END) == 0);
    // One error for each of the three refused messages, the end included.
    CHECK(converter.Codes == std::vector<int>(3, CVN_WRITEERROR));
}

TEST_CASE("A converter destroyed inside a notification has let go of its file when DestroyWindow returns") {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"out.rtf");
    Converter converter;
    converter.Target = CvTarget::File;
    bool deleted = false;
    converter.OnEvent = [&](int code) {
        if (code != CVN_WRITEERROR) return;
        DestroyWindow(converter.Handle());
        // Tried before the callback returns, so the file must have been closed during
        // DestroyWindow and not later, when the outer message unwinds.
        deleted = DeleteFileW(path.c_str());
    };
    REQUIRE(converter.Send(CVM_EXPORT_BEGIN, path.c_str()) == 1);
    const CvFontEntry unknownFamily{};
    CHECK(converter.Send(CVM_FONTENTRY, &unknownFamily) == 0);
    CHECK(deleted);
}

TEST_CASE("A converter whose instance cannot be made is not created") {
    LibraryModule();
    const ParentWindow parent;
    // Armed only once the module and the parent exist, so that their own allocations do not use
    // the failure up.
    SharedStandin().FailAllocation(1);
    CHECK_FALSE(parent.CreateChild(kConverterClass, IDC_CONVERTER, {}));
    // The failure was really consumed; otherwise the missing child would have some other cause.
    CHECK_FALSE(SharedStandin().AllocationFailurePending());
}

TEST_CASE("An import from memory that runs out of memory gives the parent's answer to an open error") {
    Converter converter;
    SharedStandin().FailAllocation(1);
    CHECK(converter.ImportMemory(L"{\\rtf1{{{a}}}}") == Converter::kOpenErrorAnswer);
    CHECK_FALSE(SharedStandin().AllocationFailurePending());
}

TEST_CASE("The bytes of a file are read one for one, in the code page of their font, wherever a piece ends") {
    const std::string head = R"({\rtf1{\fonttbl{\f1\fcharset204 B;}{\f2\fcharset128 C;}}\f1 )"
                             "\xcf\xf0"
                             R"(\f2 )";
    Converter converter;
    // The two double-byte characters start at offset lead. With 4095 the first has its bytes on
    // both sides of offset 4096, and with 4093 the second has.
    for (size_t lead = 4090; lead < 4098; ++lead) {
        const std::string padding(lead - head.size(), 'a');
        const std::string rtf = head + padding + "\x83\x41\x83\x41}";
        CHECK(converter.ImportFile(rtf) == 0);
        // The exchange empties Text, so each import is compared by itself.
        CHECK(std::exchange(converter.Text, {}) == "Пр" + padding + "アア");
        converter.ImportMemory(Widened(rtf));
        CHECK(std::exchange(converter.Text, {}) == "Пр" + padding + "アア");
    }
}
