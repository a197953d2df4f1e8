/*
 * Imports each .rtf file of three corpus folders twice through one converter, by path and from
 * memory, and compares the two outputs. During the import by path, PlainText also gathers the text
 * from the converter's events, and its words are held against the .txt file beside the document.
 */
#include <map>

#include "tests/corpus/word_match.h"
#include "tests/formats/rtf/converter.h"
#include "tests/support/corpus.h"

namespace {

// The text of the converter's events from a file, without marks for formats. Cells and rows part words as paragraphs
// do. A field's instruction is its name, not part of the text.
std::string PlainText(Converter& converter, const std::wstring& path) {
    std::string text;
    bool inInstruction = false;
    converter.OnEvent = [&](int code) {
        switch (code) {
        case CVN_FLDINST:
        // One assignment serves both codes: the start sets the flag and the end clears it.
        case CVN_FLDINST_END: inInstruction = code == CVN_FLDINST; break;
        case CVN_TEXT: {
            const CvTextRun& run = converter.Value<CvTextRun>();
            if (!inInstruction) text += Utf8(run.Text, run.Length);
            break;
        }
        case CVN_PAR:
        case CVN_LINE:
        case CVN_CELL:
        case CVN_ROW: text += '\n'; break;
        case CVN_TAB: text += '\t'; break;
        }
    };
    CHECK(converter.Send(CVM_IMPORTFILE, path.c_str()) == 0);
    // The handler refers to this function's locals, and the converter lives on: the import from
    // memory must not call it.
    converter.OnEvent = {};
    return text;
}

}  // namespace

TEST_CASE(
    "The converter reads each foreign document alike as a file and in memory, and nine in ten agree with their "
    "reference") {
    Converter converter;
    AgreementTally tally;
    for (const wchar_t* folder : {L"rtf/rtfjs", L"rtf/rtfparserkit", L"rtf/striprtf"}) {
        for (const std::wstring& path : CorpusFiles(folder)) {
            if (!path.ends_with(L".rtf")) continue;
            CAPTURE(FileNameOf(path));
            const std::string text = PlainText(converter, path);
            const std::string fromFile = std::exchange(converter.Text, {});
            converter.ImportMemory(Widened(FileContents(path)));
            // The inner parentheses make this a plain bool, so a failure does not print both
            // outputs.
            CHECK((std::exchange(converter.Text, {}) == fromFile));
            // The last four characters give way: "a.rtf" is compared with "a.txt".
            const int found =
                WordsFound(FromUtf8(FileContents(path.substr(0, path.size() - 4) + L".txt")), FromUtf8(text));
            tally.Add(FileNameOf(path), found);
        }
    }
    tally.Check();
}
