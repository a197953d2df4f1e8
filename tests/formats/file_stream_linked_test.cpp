/*
 * Runs the stream functions over files and global memory blocks and compares what they leave or
 * return with known bytes. One long pseudo-random run, checked against a string, serves both a
 * file and a block, as it only needs an open stream and closes it itself. The shorter cases pin
 * down text conversion, short sources, append mode and the report of a lost write. Two of them
 * open the same FileStream again for another source without closing it first.
 */
#include <doctest/doctest.h>

#include <random>

#include "formats/file_stream.h"
#include "tests/support/scratch_folder.h"

namespace {

// Reads, writes and seeks of all sizes about the buffer's, checked against a string. Answers that string.
std::string Exercise(FileStream& stream) {
    // The fixed seed gives the file and the block the same steps, and a failure comes back on the
    // next run.
    std::mt19937 random(7);
    std::string model;
    size_t position = 0;
    for (int step = 0; step < 1500; ++step) {
        std::vector<u8> bytes(random() % 4 ? random() % 300 : kStreamCapacity - 2 + random() % 5);
        if (random() % 4 == 0) {
            // The 1 added lets the position be the end itself and keeps the divisor from 0 while
            // the model is empty.
            position = model.size() - random() % (std::min<size_t>(model.size(), 3 * kStreamCapacity) + 1);
            REQUIRE(StreamSeek(stream, -static_cast<i64>(model.size() - position), StreamOrigin::End) == position);
        }
        if (random() % 2 && position + bytes.size() <= model.size()) {
            REQUIRE(StreamRead(stream, bytes));
            REQUIRE((AsString(bytes) == model.substr(position, bytes.size())));
        } else {
            std::ranges::generate(bytes, [&] { return static_cast<u8>(random()); });
            REQUIRE(StreamWrite(stream, bytes));
            // `replace` stops at the model's end, so a write may overlap it: 2 bytes at position 3
            // of "abcd" leave 5.
            model.replace(position, bytes.size(), AsString(bytes));
        }
        position += bytes.size();
        REQUIRE(StreamPosition(stream) == position);
    }
    REQUIRE(StreamClose(stream));
    return model;
}

}  // namespace

TEST_CASE("any mix of reads, writes and seeks leaves the right bytes in a file and in a block") {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"stream");
    FileStream stream;
    REQUIRE(StreamOpen(stream, StreamFile{path.c_str(), HostFileMode::SharedCreate}));
    const std::string inFile = Exercise(stream);
    CHECK((FileContents(path) == inFile));

    HGLOBAL block = nullptr;
    REQUIRE(StreamOpen(stream, StreamTargetBlock{&block}));
    const std::string inBlock = Exercise(stream);
    const UniqueGlobal owner(block);
    CHECK((GlobalFlags(block) & GMEM_LOCKCOUNT) == 0);
    // The block may be larger than the data, hence no test for equality.
    CHECK(AsString(GlobalView<const u8>(block).Span()).starts_with(inBlock));
}

TEST_CASE("text is stored as Latin-1, with a question mark for any other character") {
    HGLOBAL block = nullptr;
    FileStream stream;
    REQUIRE(StreamOpen(stream, StreamTargetBlock{&block}));
    const UniqueGlobal owner(block);
    const std::wstring start(1000, L'a');
    REQUIRE(StreamWriteW(stream, start + L"\u00FF\u010D" + L'\0'));
    CHECK(StreamPosition(stream) == 1003);

    std::wstring text(1003, L'.');
    // No close comes before this, so the check holds only if the text has reached the block by the
    // time it is read.
    REQUIRE(StreamOpen(stream, StreamSourceBlock{block}));
    REQUIRE(StreamReadW(stream, text));
    CHECK((text == start + L"\u00FF?" + L'\0'));
    StreamClose(stream);
}

TEST_CASE("reading fails past the end, and a file needs four bytes to open") {
    const ScratchFolder folder;
    const UniqueGlobal block = GlobalCopyOf(AsBytes("four"));
    FileStream stream;
    u8 five[5];
    CHECK(!StreamOpen(stream, StreamFile{folder.Write(L"short", "abc").c_str()}));
    REQUIRE(StreamOpen(stream, StreamFile{folder.Write(L"four", "four").c_str()}));
    CHECK(!StreamRead(stream, five));
    REQUIRE(StreamOpen(stream, StreamSourceBlock{block.Get()}));
    CHECK(!StreamRead(stream, five));
    CHECK(!StreamSeek(stream, -1, StreamOrigin::Start));
    CHECK(StreamSeek(stream, 100, StreamOrigin::Start) == 100u);
    CHECK(!StreamRead(stream, five));
}

TEST_CASE("appending writes over the last four bytes") {
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"document", "first END.");
    FileStream stream;
    CHECK(!StreamOpen(stream, StreamFile{path.c_str(), kStreamAppendMode, true}));
    REQUIRE(StreamOpen(stream, StreamFile{path.c_str(), kStreamAppendMode}));
    CHECK(StreamWrite(stream, AsBytes("second")));
    CHECK(StreamClose(stream));
    CHECK(FileContents(path) == "first second");
}

TEST_CASE("a write that was lost makes the close fail, though nothing is buffered by then") {
    const ScratchFolder folder;
    FileStream stream;
    REQUIRE(StreamOpen(stream, StreamFile{folder.Write(L"read only", "four").c_str()}));
    // Four bytes fit the buffer, so the failure first shows at the flush, and the close must still
    // report it.
    CHECK(StreamWrite(stream, AsBytes("lost")));
    CHECK(!StreamFlush(stream));
    CHECK(!StreamClose(stream));
}
