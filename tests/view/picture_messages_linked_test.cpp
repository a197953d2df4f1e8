/*
 * Sends the picture messages to engine windows and checks their answers and the caret. Pictures
 * come from BMP files in a scratch folder or from a GDI bitmap. The messages that read or change a
 * picture act on the one right after the caret, so the cases move back to column 0 after an
 * insertion. The last case ties two windows together as body and header and finds out which of
 * them answers.
 */
#include <string>

#include "base/gdi.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "tests/support/dib_samples.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// Both words are 0x8000, or -32768 when read as a signed offset.
constexpr LRESULT kNoPicture = 0x80008000;

// The answer is the address of a cell and not the position itself; First is the column.
u32 CaretColumn(const EngineWindow& engine) {
    return reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS))->First;
}

LRESULT InsertFile(const EngineWindow& engine, const std::wstring& path, WPARAM mode = 0) {
    return engine.Send(WLM_INSERTPICTURE, mode, reinterpret_cast<LPARAM>(path.c_str()));
}

// A picture at the start of the document, with the caret on it.
void PictureAtStart(const EngineWindow& engine, const ScratchFolder& folder) {
    // The insertion leaves the caret behind the picture, at column 1, where the picture messages
    // would not find it.
    REQUIRE(InsertFile(engine, WriteBmp(folder, 40, 20)) != 0);
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
}

}  // namespace

TEST_CASE("a BMP file goes in at the caret, which then steps past it; a file that cannot be read goes nowhere") {
    const ScratchFolder folder;
    const EngineWindow engine;
    CHECK(InsertFile(engine, folder.PathOf(L"missing.bmp")) == 0);
    CHECK(engine.Send(WLM_INSERTPICTURE, 0, 0) == 0);
    CHECK(CaretColumn(engine) == 0);
    // The 2 is the scaling mode, which is read back once the caret is in front of the picture.
    CHECK(InsertFile(engine, WriteBmp(folder, 40, 20), 2) != 0);
    CHECK(CaretColumn(engine) == 1);
    // Nothing follows the caret here, so the answer is the one for no picture.
    CHECK(engine.Send(WLM_GETPICTMODE) == 0xFFFF);
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
    CHECK(engine.Send(WLM_GETPICTMODE) == 2);
}

TEST_CASE("a bitmap goes in as a picture ahead of the caret and stays the caller's") {
    const EngineWindow engine;
    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 30, 12));
    CHECK(engine.Send(WLM_INSERTBITMAP, 0) == 0);
    CHECK(engine.Send(WLM_INSERTBITMAP, reinterpret_cast<WPARAM>(bitmap.Get())) == 1);
    CHECK(CaretColumn(engine) == 1);
    // GetObjectType answers 0 for a handle that is no longer valid, so this shows that the engine
    // did not delete the bitmap.
    CHECK(GetObjectType(bitmap.Get()) == OBJ_BITMAP);
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
    CHECK(engine.Send(WLM_GETPICTSIZE) != kNoPicture);
}

TEST_CASE("the scaling mode, size and signed crop of the picture at the caret are set and read in document units") {
    const ScratchFolder folder;
    const EngineWindow engine;
    CHECK(engine.Send(WLM_GETPICTMODE) == 0xFFFF);
    CHECK(engine.Send(WLM_GETPICTSIZE) == kNoPicture);
    CHECK(engine.Send(WLM_GETPICTOFFSET) == kNoPicture);
    // Without a picture at the caret, each of the three setters answers 0.
    CHECK(engine.Send(WLM_SETPICTMODE, 1) == 0);
    CHECK(engine.Send(WLM_SETPICTSIZE, 0, MAKELONG(2540, 1270)) == 0);
    CHECK(engine.Send(WLM_SETPICTOFFSET, 0, MAKELONG(100, 100)) == 0);
    PictureAtStart(engine, folder);
    CHECK(engine.Send(WLM_SETPICTMODE, 1) == 1);
    CHECK(engine.Send(WLM_GETPICTMODE) == 1);
    CHECK(engine.Send(WLM_SETPICTSIZE, 0, MAKELONG(2540, 1270)) == 1);
    const auto size = static_cast<u32>(engine.Send(WLM_GETPICTSIZE));
    // The size comes back near the one set but not exactly, so a width from 2481 to 2599 will do.
    CHECK(std::abs(LOWORD(size) - 2540) < 60);
    CHECK(std::abs(HIWORD(size) - 1270) < 60);
    // MAKELONG packs unsigned words: -500 travels as 0xFE0C and is negative again once read as
    // i16. Only the signs are compared below.
    CHECK(engine.Send(WLM_SETPICTOFFSET, 0, MAKELONG(static_cast<WORD>(-500), 500)) == 1);
    const auto crop = static_cast<u32>(engine.Send(WLM_GETPICTOFFSET));
    CHECK(static_cast<i16>(LOWORD(crop)) < 0);
    CHECK(static_cast<i16>(HIWORD(crop)) > 0);
}

TEST_CASE("with the panes following the body, the pane being edited answers for its picture unless it answers 0") {
    const ScratchFolder folder;
    const EngineWindow body(WLS_BROADCAST);
    const EngineWindow header;
    // The temporary ends with the statement, so no hold is left when the next message is sent.
    HeldInstance(body.Window())->View.HeaderPane = header.Window();
    // Only the header gets a picture. The body has none, so a size other than kNoPicture must come
    // from the header.
    PictureAtStart(header, folder);
    const LRESULT headerSize = header.Send(WLM_GETPICTSIZE);
    REQUIRE(headerSize != kNoPicture);
    body.Send(WLM_SETEDITTARGET, 1);
    CHECK(body.Send(WLM_GETPICTSIZE) == headerSize);
    CHECK(body.Send(WLM_SETPICTSIZE, 0, MAKELONG(1000, 1000)) == 1);
    // Read from the header itself, to see that the body passed the change on.
    CHECK(header.Send(WLM_GETPICTSIZE) != headerSize);
    // A pane whose gate refuses answers 0, and the body answers for its own caret.
    HeldInstance(header.Window())->View.StateFlags.Set(StateFlag::Locked);
    CHECK(body.Send(WLM_GETPICTSIZE) == kNoPicture);
    CHECK(body.Send(WLM_GETPICTOFFSET) == kNoPicture);
    CHECK(body.Send(WLM_SETPICTOFFSET, 0, MAKELONG(10, 10)) == 0);
    HeldInstance(header.Window())->View.StateFlags.Clear(StateFlag::Locked);
    body.Send(WLM_SETEDITTARGET, 0);
}
