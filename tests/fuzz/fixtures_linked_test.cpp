// Inputs that the fuzzer found at fault, each fed again to its reader: whether it is taken or refused, the document
// must stay sound, and an insertion must be undone to the text it found.
#include <doctest/doctest.h>

#include "include/engine/styles.h"
#include "tests/fuzz/fuzz_document.h"
#include "tests/fuzz/readers.h"
#include "tests/support/corpus.h"
#include "tests/support/scratch_folder.h"

namespace {

// Drive Z: is the Unix root under Wine.
std::wstring FixturesOf(const FuzzReader& reader) {
    const std::string folder = std::string("Z:") + WORDLOOM_FUZZ_FIXTURES + "/" + reader.Name;
    return {folder.begin(), folder.end()};
}

}  // namespace

TEST_CASE("every kept input of the fuzzer leaves a sound document, wherever the caret stands") {
    size_t replayed = 0;
    for (const FuzzReader& reader : FuzzReaders()) {
        for (const std::wstring& file : FilesIn(FixturesOf(reader))) {
            CAPTURE(FileNameOf(file));
            const std::optional<FuzzInput> input = FuzzInputFromFile(AsBytes(FileContents(file)));
            REQUIRE(input);
            for (u32 index = 0; index < StartingPlaceCount(); ++index) {
                EngineWindow window(WLS_UNDO);
                CHECK(reader.Feed(window, *input, index).Fault == "");
            }
            ++replayed;
        }
    }
    MESSAGE(replayed << " inputs replayed");
}
