#include <doctest/doctest.h>

#include "base/file.h"
#include "standin/shared/testing.h"
#include "tests/support/scratch_folder.h"

namespace {

std::wstring ReadAsText(const std::wstring& path) {
    const UniqueFile file = OpenHostFile(path.c_str(), HostFileMode::SharedRead);
    std::wstring text;
    // Small, so that characters straddle the pieces.
    wchar_t piece[5];
    wchar_t* buffer = piece;
    u32 state = 0;
    while (const u16 count =
               HostShrFileReadText(nullptr, nullptr, file.Get(), &buffer, ARRAYSIZE(piece), 0, &state, 1)) {
        text.append(buffer, count);
    }
    return text;
}

}  // namespace

TEST_CASE("the stand-in frees a pool's blocks with the pool and the rest with the context") {
    const int before = SharedStandin().LiveBlocks();
    HostContext* context = HostShrCreateContext(0);
    HostPool* pool = HostShrCreatePool(context);
    CHECK(HostShrRealloc(context, HostShrAlloc(context, 8, pool), 100000));
    // The second allocation from here fails: the string gets its block, the pool's request gets
    // null. Two blocks are then live, the pool's resized one and the string.
    SharedStandin().FailAllocation(2);
    CHECK(HostShrStrDup(context, L"kept", nullptr));
    CHECK(!HostShrAlloc(context, 8, pool));
    CHECK(SharedStandin().LiveBlocks() == before + 2);
    HostShrDestroyPool(context, pool);
    CHECK(SharedStandin().LiveBlocks() == before + 1);
    HostShrDestroyContext(context);
    CHECK(SharedStandin().LiveBlocks() == before);
}

TEST_CASE("the stand-in writes one byte-order mark to a file and reads the text back by it") {
    using namespace std::literals;
    // The `s` suffix keeps zero bytes in Start; without it "\xFF\xFE\x61\0" would end after three
    // bytes.
    const struct {
        HostTextEncoding Encoding;
        std::wstring Text;
        std::string Start;
    } cases[] = {
        {HostTextEncoding::Ansi, L"caf\u00E9", "caf\xE9"},
        {HostTextEncoding::Utf8, L"a\u20AC\u20AC\U0001F600", "\xEF\xBB\xBF\x61\xE2"},
        {HostTextEncoding::Utf16LittleEndian, L"a\u20AC\U0001F600", "\xFF\xFE\x61\0"s},
        {HostTextEncoding::Utf16BigEndian, L"a\u20AC\U0001F600", "\xFE\xFF\0\x61"s},
    };
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"text");
    for (const auto& each : cases) {
        INFO(static_cast<int>(each.Encoding));
        UniqueFile file = OpenHostFile(path.c_str(), HostFileMode::Create);
        // Each run starts with a fresh state, so a second mark would have to be held back by the
        // call itself; one in mid-file would spoil the comparison with the doubled text.
        for (int run = 0; run < 2; ++run) {
            u32 state = 0;
            const auto count = static_cast<u32>(each.Text.size());
            CHECK(HostShrFileWriteText(nullptr, file.Get(), each.Text.c_str(), count, &state, 0, each.Encoding));
        }
        file.Reset();
        CHECK(FileContents(path).starts_with(each.Start));
        CHECK((ReadAsText(path) == each.Text + each.Text));
    }
}
