#include <doctest/doctest.h>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/field_text.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "tests/corpus/word_match.h"
#include "tests/support/check_document.h"
#include "tests/support/corpus.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// The text as the document shows it: every line's characters, a field as its value, and a line end after a hard
// break, as the document's plain text has them.
std::wstring ShownText(Engine& engine) {
    std::wstring text;
    for (LineRef& line : AllLines(engine)) {
        const VMemView<wchar_t> chars = LineTextOf(engine, *line);
        size_t column = 0;
        for (RunRef& run : RunsOf(engine, *line)) {
            if (IsFieldRun(run->Type)) {
                if (const FieldText field(engine, *run); field) text += field.Shown(engine.View);
            } else if (!run->IsObject() && chars) {
                text.append(chars.Span().data() + column, run->Length);
            }
            column += run->Length;
        }
        // The closing line ends in the end mark, and nothing follows it.
        if (line.Address().IsClosing()) {
            text.pop_back();
        } else if (line->Has(LineFlag::ParagraphEnd)) {
            text += L"\r\n";
        }
    }
    return text;
}

// Loads the file into a new engine window and answers the document's text.
std::wstring LoadedText(const std::wstring& path) {
    EngineWindow engine;
    HeldRow row(engine.Window());
    CHECK(RtfImportFile(*row, path.c_str(), ImportMode::Load) == RtfImportResult::Ok);
    CHECK(CheckDocument(*row).empty());
    return ShownText(*row);
}

}  // namespace

TEST_CASE("nine in ten foreign RTF documents loaded into an engine window agree with their reference text") {
    AgreementTally tally;
    for (const wchar_t* folder : {L"rtf/rtfjs", L"rtf/rtfparserkit", L"rtf/striprtf"}) {
        for (const std::wstring& path : CorpusFiles(folder)) {
            if (!path.ends_with(L".rtf")) continue;
            CAPTURE(FileNameOf(path));
            const std::wstring reference = FromUtf8(FileContents(path.substr(0, path.size() - 4) + L".txt"));
            const int found = WordsFound(reference, LoadedText(path));
            tally.Add(FileNameOf(path), found);
        }
    }
    tally.Check();
}
