#include "tests/formats/rtf/converter.h"
#include "tests/support/corpus.h"

TEST_CASE("The converter reads the same from each foreign document as a file and in memory") {
    Converter converter;
    for (const wchar_t* folder : {L"rtf/rtfjs", L"rtf/rtfparserkit", L"rtf/striprtf"}) {
        for (const std::wstring& path : CorpusFiles(folder)) {
            if (!path.ends_with(L".rtf")) continue;
            CAPTURE(FileNameOf(path));
            CHECK(converter.Send(CVM_IMPORTFILE, path.c_str()) == 0);
            const std::string fromFile = std::exchange(converter.Text, {});
            converter.ImportMemory(Widened(FileContents(path)));
            CHECK((std::exchange(converter.Text, {}) == fromFile));
        }
    }
}
