#include <map>

#include "tests/formats/rtf/converter.h"
#include "tests/support/corpus.h"

namespace {

// A file agrees when our text holds this part of its reference's words.
constexpr int kAgreeingPercent = 98;

bool PartsWords(wchar_t c) {
    return c <= L' ' || c == L'\u00A0' || (c >= L'\u2000' && c <= L'\u200B') || c == L'\u202F' || c == L'\u3000' ||
           c == L'\uFEFF';
}

// Any white space parts words, the wide and narrow spaces of other scripts included.
std::map<std::wstring, int> WordsOf(std::string_view utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                    static_cast<int>(text.size())));
    std::map<std::wstring, int> words;
    std::wstring word;
    for (const wchar_t c : text + L' ') {
        if (!PartsWords(c)) {
            word += c;
        } else if (!word.empty()) {
            ++words[std::exchange(word, {})];
        }
    }
    return words;
}

// How many of the reference's words, counted with their repeats, our text holds, in percent.
int WordsFound(std::string_view reference, std::string_view ours) {
    const std::map<std::wstring, int> wanted = WordsOf(reference);
    const std::map<std::wstring, int> found = WordsOf(ours);
    int all = 0;
    int held = 0;
    for (const auto& [word, count] : wanted) {
        const auto there = found.find(word);
        all += count;
        held += std::min(count, there == found.end() ? 0 : there->second);
    }
    return all == 0 ? 100 : static_cast<int>(i64{held} * 100 / all);
}

// The text of the converter's events from a file, without marks for formats. Cells and rows part words as paragraphs
// do. A field's instruction is its name, not part of the text.
std::string PlainText(Converter& converter, const std::wstring& path) {
    std::string text;
    bool inInstruction = false;
    converter.OnEvent = [&](int code) {
        switch (code) {
        case CVN_FLDINST:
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
    converter.OnEvent = {};
    return text;
}

}  // namespace

TEST_CASE(
    "The converter reads each foreign document alike as a file and in memory, and nine in ten agree with their "
    "reference") {
    Converter converter;
    int files = 0;
    int agreeing = 0;
    for (const wchar_t* folder : {L"rtf/rtfjs", L"rtf/rtfparserkit", L"rtf/striprtf"}) {
        for (const std::wstring& path : CorpusFiles(folder)) {
            if (!path.ends_with(L".rtf")) continue;
            CAPTURE(FileNameOf(path));
            const std::string text = PlainText(converter, path);
            const std::string fromFile = std::exchange(converter.Text, {});
            converter.ImportMemory(Widened(FileContents(path)));
            CHECK((std::exchange(converter.Text, {}) == fromFile));
            const int found = WordsFound(FileContents(path.substr(0, path.size() - 4) + L".txt"), text);
            ++files;
            if (found >= kAgreeingPercent) {
                ++agreeing;
            } else {
                MESSAGE(FileNameOf(path) << ": " << found << " % of the reference's words");
            }
        }
    }
    MESSAGE(agreeing << " of " << files << " files agree with their reference text");
    CHECK(agreeing * 10 >= files * 9);
}
