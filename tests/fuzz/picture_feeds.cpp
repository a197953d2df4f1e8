// Pictures reach their readers as a user's file or a host's clipboard brings them: a bitmap through a BMP file and as
// a packed block, a metafile's bits through the same check as a pasted picture's, with the mode and extents of a
// clipboard picture or a placeable header. A picture taken must leave a sound document, be drawn, copied, and deleted
// and put back by undo; one refused must change nothing.
#include <windows.h>

#include <optional>

#include "base/byte_reader.h"
#include "base/global_memory.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/picture/metafile_records.h"
#include "edit/delete_keys.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/picture_insert.h"
#include "edit/view_commands.h"
#include "include/engine/undo_messages.h"
#include "tests/fuzz/fuzz_document.h"
#include "tests/fuzz/readers.h"
#include "tests/fuzz/scratch_file.h"
#include "view/engine_instance.h"

namespace {

constexpr u16 kBmpSignature = 0x4D42;
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);

std::string Checked(HWND window, const char* after) {
    const std::string fault = DocumentFault(window);
    return fault.empty() ? fault : std::string(after) + ": " + fault;
}

// What the action answers with the window's engine row, held as a message holds it; the type's empty value when the
// window has lost its instance.
template <typename Action>
auto WithEngine(HWND window, Action action) -> decltype(action(std::declval<Engine&>())) {
    const InstanceHold hold(EngineInstanceOf(window));
    if (!hold) return {};
    Engine engine = EngineOf(window, *hold);
    return action(engine);
}

void Paint(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

// Where the one picture of the document stands; a layout may have moved it to the start of the next line.
std::optional<TextPos> PictureIn(Engine& engine) {
    u32 index = 0;
    for (LineRef& line : AllLines(engine)) {
        u16 column = 0;
        for (RunRef& run : RunsOf(engine, *line)) {
            if (run->Type == RunType::Picture) return TextPos{index, column};
            column = static_cast<u16>(column + run->Length);
        }
        ++index;
    }
    return std::nullopt;
}

// The picture is copied as for the clipboard, the copy freed, and the picture deleted.
std::string CopyAndDelete(Engine& engine) {
    const std::optional<TextPos> picture = PictureIn(engine);
    if (!picture) return "the picture is not in the document";
    if (!ViewCaretToLineCol(engine, picture->Column, picture->Line)) return "the caret cannot reach the picture";
    engine.View.CurRunType = RunType::Picture;
    static_cast<void>(SelectionCopy(engine, CopyWhat::Everything, EndRange::No));
    if (!TextDeleteChar(engine, WithUndo::Yes, ObjectSide::AfterCaret)) return "the picture could not be deleted";
    return {};
}

// What follows an insertion: the picture is drawn, copied, deleted and put back by undo.
FeedResult AfterInsertion(const EngineWindow& window, bool inserted, const std::wstring& before) {
    const HWND handle = window.Window();
    if (std::string fault = Checked(handle, "after the insertion"); !fault.empty()) return {inserted, fault};
    if (!inserted) {
        return {false, DocumentCharacters(handle) == before ? "" : "a refused picture changed the text"};
    }
    Paint(handle);
    const std::wstring with = DocumentCharacters(handle);
    if (std::string fault = WithEngine(handle, CopyAndDelete); !fault.empty()) return {true, fault};
    if (std::string fault = Checked(handle, "after deleting the picture"); !fault.empty()) return {true, fault};
    window.Send(WLM_UNDO);
    if (std::string fault = Checked(handle, "after undoing the deletion"); !fault.empty()) return {true, fault};
    if (DocumentCharacters(handle) != with) return {true, "undoing the deletion did not bring the picture back"};
    return {true, {}};
}

// A packed bitmap is a file's bytes after its file header.
std::span<const u8> PackedPart(std::span<const u8> bytes) {
    const bool fileHeader = bytes.size() >= kFileHeaderSize && ByteReader(bytes).U16() == kBmpSignature;
    return fileHeader ? bytes.subspan(kFileHeaderSize) : bytes;
}

}  // namespace

namespace {

bool InsertFromFile(Engine& engine, const FuzzInput& input, PictScale scale) {
    static const std::wstring path = ScratchFilePath(L".bmp");
    if (!WriteScratchFile(path, input.Scrap)) return false;
    const bool inserted = PictInsertFile(engine, path.c_str(), L"BMP", scale);
    DeleteFileW(path.c_str());
    return inserted;
}

bool InsertPacked(Engine& engine, const FuzzInput& input, PictScale scale) {
    const std::span<const u8> packed = PackedPart(input.Scrap);
    UniqueGlobal block = GlobalCopyOf(packed.empty() ? std::span<const u8>(input.Scrap) : packed);
    return PictInsertPackedDib(engine, std::move(block), {false, scale, 0, 0});
}

}  // namespace

// Inputs of even index go in as a file, those of odd index as a packed bitmap, in the three scaling modes by turns.
FeedResult FeedBitmap(EngineWindow& window, const FuzzInput& input, u32 index) {
    PutStartingDocument(window.Window(), index);
    const std::wstring before = DocumentCharacters(window.Window());
    const auto scale = static_cast<PictScale>(index / 2 % 3);
    const bool inserted = WithEngine(window.Window(), [&](Engine& engine) {
        return index % 2 == 0 ? InsertFromFile(engine, input, scale) : InsertPacked(engine, input, scale);
    });
    return AfterInsertion(window, inserted, before);
}

// The text block holds the mode and the extents; the scrap the metafile, behind a placeable header or not.
FeedResult FeedMetafile(EngineWindow& window, const FuzzInput& input, u32 index) {
    PutStartingDocument(window.Window(), index);
    const std::wstring before = DocumentCharacters(window.Window());
    ByteReader fields(input.Text);
    METAFILEPICT picture{fields.I32(), fields.I32(), fields.I32(), nullptr};
    const std::optional<PlaceableBox> box = PlaceableHeaderOf(input.Scrap);
    const std::span<const u8> bits = std::span<const u8>(input.Scrap).subspan(box ? kPlaceableSize : 0);
    // The walk over bits that nothing has checked yet stays inside them.
    if (const auto found = WmfFindRecord2(bits, META_SETWINDOWEXT)) {
        if (found->data() < bits.data() || found->data() + found->size() > bits.data() + bits.size()) {
            return {false, "a record found lies outside the metafile"};
        }
    }
    UniqueMetafile metafile = MetafileFromBytes(bits);
    const bool inserted =
        metafile && WithEngine(window.Window(), [&](Engine& engine) {
            if (box) return PictInsertMetafile(engine, std::move(metafile), {}, {picture.xExt, picture.yExt}, &*box);
            picture.hMF = metafile.Get();
            const UniqueGlobal block = GlobalCopyOf(std::span<const METAFILEPICT>(&picture, 1));
            return PictInsertMetafileScaled(engine, block.Get(), false);
        });
    return AfterInsertion(window, inserted, before);
}
