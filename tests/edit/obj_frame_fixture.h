// A painted engine window whose first line is "a", an object and "b", with the caret on the object: a picture of
// graded pixels, or another object of the cell size asked for.
#pragma once

#include <bit>
#include <string>

#include "base/global_memory.h"
#include "core/document/line_storage.h"
#include "core/measure/line_height.h"
#include "core/measure/object_cell.h"
#include "core/picture/picture_obj.h"
#include "edit/obj_frame.h"
#include "edit/picture_insert.h"
#include "tests/support/dib_samples.h"
#include "tests/view/painted_window.h"

constexpr int kFramedWidth = 20;

class FramedLine {
public:
    explicit FramedLine(RunType type = RunType::Picture, u16 ascent = 10, u16 descent = 20) {
        if (type == RunType::Picture) {
            window_.SetLines({{L"ab"}});
            window_.With([&](Engine& row) {
                row.View.CaretColumn = 1;
                const std::string bytes = GradedDib(kFramedWidth, ascent + descent);
                REQUIRE(PictInsertPackedDib(row, GlobalCopyOf(std::span<const char>(bytes)), {}));
            });
        } else {
            VHandle object = VHandle::None;
            window_.With([&](Engine& row) { object = MakeObject(row); });
            window_.SetLines(
                {{L"a\x05"
                  L"b",
                  {{RunType::Text, 1, {}}, {type, 1, std::bit_cast<CharFormat>(object)}, {RunType::Text, 1, {}}}}});
        }
        SetCell(ascent, descent);
        window_.With([&](Engine& row) {
            row.View.CaretColumn = 1;
            row.View.CurRunType = type;
        });
        window_.Control().TakeCodes();
    }

    PaintedWindow& Window() { return window_; }
    Codes TakeCodes() { return window_.Control().TakeCodes(); }

    template <typename Use>
    void With(Use use) {
        window_.With(use);
    }

    // The object's cell as its record holds it, and its line measured again.
    void SetCell(u16 ascent, u16 descent) {
        With([&](Engine& row) {
            {
                const VMemView<ObjectCell> cell(row.Heap, Object(row));
                REQUIRE(cell);
                cell->Ascent = ascent;
                cell->Descent = descent;
            }
            LineRef line = CaretLineOf(row);
            row.View.DocHeight += LineCalcHeight(row, *line);
        });
    }
    ObjectCell Cell() {
        ObjectCell cell{};
        With([&](Engine& row) { cell = ObjectCellOf(row, *RunAt(row, RunAddrOfObject(row))); });
        return cell;
    }
    PictureObj Picture() {
        PictureObj picture{};
        With([&](Engine& row) { picture = *VMemView<PictureObj>(row.Heap, Object(row)); });
        return picture;
    }
    int LineAscent() {
        int ascent = 0;
        With([&](Engine& row) { ascent = CaretLineOf(row)->Ascent; });
        return ascent;
    }

    static RunAddr RunAddrOfObject(Engine& row) { return LineFindRun(row, *CaretLineOf(row), 1).Run; }
    static VHandle Object(Engine& row) { return RunAt(row, RunAddrOfObject(row))->ObjectHandle; }

private:
    // Room for a drawing's head, so that an object of run type 5 paints as an empty drawing.
    static VHandle MakeObject(Engine& row) {
        constexpr size_t kRecordSize = 16;
        const VHandle handle = VMemAlloc(row.Heap, kRecordSize);
        REQUIRE(handle != VHandle::None);
        const VMemView<ObjectCell> cell(row.Heap, handle);
        REQUIRE(cell);
        *cell = {};
        cell->Head.Width = kFramedWidth;
        return handle;
    }

    PaintedWindow window_;
};
