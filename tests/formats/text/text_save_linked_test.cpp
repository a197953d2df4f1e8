// The text export that writes one byte per character through the file stream, with no control: no message leads to
// it, so it is called as the library's code.
#include <doctest/doctest.h>

#include <string>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fields/field_data.h"
#include "core/memory/vmem_heap.h"
#include "formats/text/text_file.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "standin/shared/testing.h"
#include "tests/support/check_document.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

void Insert(const EngineWindow& engine, const wchar_t* text) {
    REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
}

void InsertField(const EngineWindow& engine, WORD id, const wchar_t* key) {
    const FieldInsertBlock field{.Id = id, .Name = key};
    REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) != 0);
}

// The field before the caret holds its own value from now on, `width` pixels wide.
void MakeInline(const EngineWindow& engine, u16 width) {
    HeldRow row(engine.Window());
    const LineRef line = CaretLineOf(*row);
    const RunRef run = RunAt(*row, LineFindRunBefore(*row, *line, row->View.CaretColumn).Run);
    REQUIRE(IsFieldRun(run->Type));
    const VMemView<FieldObj> head(row->Heap, run->Object());
    REQUIRE(head);
    head->FlagWord = static_cast<u16>(head->FlagWord & ~static_cast<u16>(FieldFlag::Table));
    head->Width = width;
}

SaveStatus Save(const EngineWindow& engine, const std::wstring& path) {
    HeldRow row(engine.Window());
    return TextSaveFile(*row, HostFileMode::SharedCreate, path.c_str());
}

}  // namespace

TEST_CASE("the stream export writes Latin-1 with fields by their values, pictures as nothing and no end mark") {
    ScratchFolder folder;
    EngineWindow engine;
    Insert(engine, L"caf\u00E9 \u0416\r");
    InsertField(engine, 10, L"{NAME}");
    REQUIRE(engine.Send(WLM_SETFIELDDATA, 10, reinterpret_cast<LPARAM>(L"Ann")));
    InsertField(engine, 11, L"{OWN}");
    MakeInline(engine, 20);
    InsertField(engine, 12, L"{HIDDEN}");
    MakeInline(engine, 0);
    REQUIRE(engine.Send(WLM_INSERTPICTURE, 0, reinterpret_cast<LPARAM>(WriteBmp(folder, 4, 4).c_str())));
    Insert(engine, L"!");
    REQUIRE(engine.Send(WLM_GETMODIFIED) == 1);
    const std::wstring path = folder.PathOf(L"out.txt");
    CHECK(Save(engine, path) == SaveStatus::Ok);
    CHECK(FileContents(path) == "caf\xE9 ?\r\nAnn{OWN}!");
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
}

TEST_CASE("a stream export that cannot write its file leaves the old one as it was") {
    ScratchFolder folder;
    EngineWindow engine;
    Insert(engine, L"new text");
    const std::wstring path = folder.Write(L"old.txt", "old text");
    // The first open tests the target; the second is the new file's.
    SharedStandin().FailFileOpen(2);
    CHECK(Save(engine, path) == SaveStatus::Failed);
    SharedStandin().Reset();
    CHECK(FileContents(path) == "old text");
    CHECK(folder.FileCount() == 1);
    CHECK(engine.Send(WLM_GETMODIFIED) == 1);
}

// The document's heap keeps its swapped blocks in a file of its own, which no save may replace while it is in use.
TEST_CASE("a save onto the file that the document's heap swaps to is refused and the document stays whole") {
    EngineWindow engine;
    Insert(engine, L"kept text");
    std::wstring swap;
    {
        HeldRow row(engine.Window());
        swap = row->Heap.Swap.Name.data();
    }
    REQUIRE_FALSE(swap.empty());
    CHECK(Save(engine, swap) == SaveStatus::InUse);
    HeldRow row(engine.Window());
    CHECK(CheckDocument(*row) == "");
    wchar_t text[32]{};
    SendMessageW(engine.Window(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"kept text");
}
