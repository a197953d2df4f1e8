/*
 * Checks what becomes of an object, a picture or a field when its frame has been given new edges,
 * without any mouse messages. The frame is first computed or shown from the object at the caret,
 * then the edges in the view's FrameRect are moved, and ObjResizeApply turns the rectangle into a
 * new cell. The order matters, since computing the frame again would overwrite the moved edges.
 * The results are read from the records in the heap, the Modified flag and the notification codes.
 */
#include <utility>
#include <vector>

#include "base/drawing.h"
#include "core/fields/field_data.h"
#include "edit/field_insert.h"
#include "tests/edit/obj_frame_fixture.h"

namespace {

// How a drag changed the frame: each edge moved by so many pixels, down and to the right.
struct Drag {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Computes the frame of the object at the caret, drags it, and applies it.
bool ApplyDrag(FramedLine& line, const Drag& drag) {
    // The outcome is carried out of the callback in this variable, so that the caller can decide
    // whether a refusal is a failure.
    bool applied = false;
    line.With([&](Engine& row) {
        REQUIRE(ObjFrameCompute(row));
        // The document was changed by putting the object in; the drag is to mark it again.
        row.View.StateFlags.Clear(StateFlag::Modified);
        // This is a reference into the view, so the assignment below changes the very rectangle
        // that ObjResizeApply goes by.
        RECT& frame = row.View.FrameRect;
        frame = {frame.left + drag.Left, frame.top + drag.Top, frame.right + drag.Right, frame.bottom + drag.Bottom};
        applied = ObjResizeApply(row, true);
    });
    return applied;
}

}  // namespace

TEST_CASE("a dragged frame resizes the object or moves a picture against its base line; a picture is reported") {
    struct Case {
        const char* Name;
        RunType Type;
        u16 Ascent, Descent;
        Drag Moved;
        int Width, ExpectedAscent, ExpectedDescent;
    };
    // With ascent 10 and descent 20, a top edge 15 lower uses up the ascent. A picture takes the
    // other 5 from its descent and ends at 0 and 15, the height of its frame, while an object
    // keeps its 20. A picture moved up by 30 would have 40 and -10, which becomes 30 and 0. A
    // bottom edge pulled down by 10 on a cell without descent raises a picture's ascent to 40, but
    // gives an object a descent of 10.
    const Case cases[] = {
        {"top down past the ascent", RunType::Picture, 10, 20, {0, 15, 0, 0}, kFramedWidth, 0, 15},
        {"the same on an object", RunType::Object, 10, 20, {0, 15, 0, 0}, kFramedWidth, 0, 20},
        {"top down within the ascent", RunType::Picture, 10, 20, {0, 4, 0, 0}, kFramedWidth, 6, 20},
        {"top up", RunType::Picture, 10, 20, {0, -5, 0, 0}, kFramedWidth, 15, 20},
        {"moved up past the descent", RunType::Picture, 10, 20, {0, -30, 0, -30}, kFramedWidth, 30, 0},
        {"moved down past the ascent", RunType::Picture, 10, 20, {0, 12, 0, 12}, kFramedWidth, 0, 30},
        {"moved down", RunType::Object, 10, 20, {0, 4, 0, 4}, kFramedWidth, 6, 24},
        {"bottom up past the descent", RunType::Picture, 10, 20, {0, 0, 0, -25}, kFramedWidth, 5, 0},
        {"bottom up within the descent", RunType::Picture, 10, 20, {0, 0, 0, -5}, kFramedWidth, 10, 15},
        {"bottom down without descent", RunType::Picture, 30, 0, {0, 0, 0, 10}, kFramedWidth, 40, 0},
        {"the same on an object", RunType::Object, 30, 0, {0, 0, 0, 10}, kFramedWidth, 30, 10},
        {"right edge", RunType::Picture, 10, 20, {0, 0, 7, 0}, kFramedWidth + 7, 10, 20},
        // A frame turned inside out leaves nothing of the cell rather than wrapping its sizes around.
        {"top down past a picture without descent", RunType::Picture, 10, 0, {0, 15, 0, 0}, kFramedWidth, 0, 0},
        {"bottom up past a picture without descent", RunType::Picture, 10, 0, {0, 0, 0, -25}, kFramedWidth, 0, 0},
        {"a drawing stays as it is", RunType::ObjectRecord, 10, 20, {0, 15, 5, 0}, kFramedWidth, 10, 20},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        FramedLine line(test.Type, test.Ascent, test.Descent);
        // The drawing must be accepted here too and marks the document like the others, although
        // its cell keeps its sizes.
        REQUIRE(ApplyDrag(line, test.Moved));
        const ObjectCell cell = line.Cell();
        CHECK(cell.Head.Width == test.Width);
        CHECK(cell.Ascent == test.ExpectedAscent);
        CHECK(cell.Descent == test.ExpectedDescent);
        CHECK(Contains(line.TakeCodes(), WLN_OBJECTRESIZED) == (test.Type == RunType::Picture));
        line.With([&](Engine& row) {
            CHECK(row.View.StateFlags.Has(StateFlag::Modified));
            // The frame is the object's again, and its line as high as the new cell needs.
            if (test.Type == RunType::ObjectRecord) return;
            REQUIRE(ObjFrameCompute(row));
            CHECK(WidthOf(row.View.FrameRect) == test.Width);
            CHECK(HeightOf(row.View.FrameRect) == test.ExpectedAscent + test.ExpectedDescent);
            // At least, not exactly: the line may need more descent than the object for the text
            // that shares it.
            CHECK(CaretLineOf(row)->Descent >= test.ExpectedDescent);
        });
    }
}

TEST_CASE("a picture at its natural size keeps in place what stays of it: its crop follows the edges dragged") {
    struct Case {
        const char* Name;
        PictScale Scale;
        Drag Moved;
        int CropX, CropY;
    };
    // At the natural size the offset takes the opposite of the edge's movement: a left edge 15 to
    // the right gives -15, a corner 4 left and 3 up gives 4 and 3. A stretched picture is fitted
    // to its new frame, so its offsets stay 0.
    const Case cases[] = {
        {"left edge to the right", PictScale::Natural, {15, 0, 0, 0}, -15, 0},
        {"top edge down", PictScale::Natural, {0, 5, 0, 0}, 0, -5},
        {"top left corner up and left", PictScale::Natural, {-4, -3, 0, 0}, 4, 3},
        {"stretched", PictScale::Stretch, {15, 5, 0, 0}, 0, 0},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        FramedLine line;
        line.With([&](Engine& row) {
            // The mode is written straight into the record, so the drag that follows is the first
            // thing to act on it.
            VMemView<PictureObj>(row.Heap, FramedLine::Object(row))->Scale = static_cast<u16>(test.Scale);
        });
        REQUIRE(ApplyDrag(line, test.Moved));
        const PictureObj picture = line.Picture();
        CHECK(picture.OffsetX == test.CropX);
        CHECK(picture.OffsetY == test.CropY);
        // The left edge alone changes the width in these cases, and moving it to the right makes
        // the picture narrower in either mode.
        CHECK(picture.Width == kFramedWidth - test.Moved.Left);
    }
}

TEST_CASE("off an object, or on a field whose width does not apply, a frame is given to nothing") {
    FramedLine line;
    line.With([](Engine& row) {
        row.View.CaretColumn = 0;
        CHECK_FALSE(ObjResizeApply(row, true));
        row.View.CaretColumn = 3;
        // No flags are given, so the field lacks FixedWidth, and that is why its frame is refused
        // below.
        REQUIRE(FieldCreate(row, {.Id = 12, .Name = L"Name"}, AnnounceField::No));
        // Set again so that the caret is on the new field, wherever the insertion left it.
        row.View.CaretColumn = 3;
        // The document was changed by putting the object in; the drag is to mark it again.
        row.View.StateFlags.Clear(StateFlag::Modified);
        CHECK_FALSE(ObjFrameCompute(row));
        CHECK_FALSE(ObjResizeApply(row, true));
        CHECK_FALSE(row.View.StateFlags.Has(StateFlag::Modified));
    });
}

TEST_CASE("a field's frame dragged wider gives every field of its id the new width") {
    FramedLine line;
    const u16 fixed = static_cast<u16>(FieldFlag::FixedWidth);
    // Lists the fields of the caret's line in the order of their runs, each as its id and its
    // stored width. A field's run carries the id as its type, which is why the type is enough to
    // tell the fields apart.
    const auto widths = [&] {
        std::vector<std::pair<u16, u16>> found;
        line.With([&](Engine& row) {
            for (RunRef& run : RunsOf(row, *CaretLineOf(row))) {
                if (!IsFieldRun(run->Type)) continue;
                found.emplace_back(static_cast<u16>(run->Type), VMemView<FieldObj>(row.Heap, run->ObjectHandle)->Width);
            }
        });
        return found;
    };
    line.With([&](Engine& row) {
        // Two fields share id 12 with a 13 between them, so the test can see that the new width
        // reaches past a field of another id. The ids read the same from either end, whichever way
        // the insertions moved the caret.
        for (const u16 id : {12, 13, 12}) {
            row.View.CaretColumn = row.View.CaretColumn < 3 ? 3 : row.View.CaretColumn;
            REQUIRE(FieldCreate(row, {.Id = id, .Name = L"Name", .Flags = fixed}, AnnounceField::No));
        }
    });
    const auto before = widths();
    REQUIRE(before.size() == 3);
    line.TakeCodes();
    int expected = 0;
    line.With([&](Engine& row) {
        row.View.CaretColumn = 3;
        // The view's run type is set by hand to the field's id, to agree with the caret column set
        // just before.
        row.View.CurRunType = static_cast<RunType>(12);
        REQUIRE(ObjFrameShow(row));
        row.View.FrameRect.right += 30;
        // The frame is measured in scaled units and the record keeps an unscaled width. The
        // expected value is therefore converted once from the dragged frame, and the frame after
        // applying is compared with that value converted back, since rounding may keep it from
        // matching the dragged width exactly.
        expected = ScaleByFactorX(row.Device().Scale(), WidthOf(row.View.FrameRect));
        REQUIRE(ObjResizeApply(row, true));
        CHECK(WidthOf(row.View.FrameRect) == UnscaleByFactorX(row.Device().Scale(), expected));
        row.View.CurRunType = RunType::Text;
        ObjFrameSetCursor(row.Window, row.View, true);
    });
    const auto after = widths();
    REQUIRE(after.size() == 3);
    CHECK(after[0] == std::pair<u16, u16>{12, static_cast<u16>(expected)});
    // The field of the other id must keep the width it had.
    CHECK(after[1] == before[1]);
    CHECK(after[2] == std::pair<u16, u16>{12, static_cast<u16>(expected)});
    const Codes codes = line.TakeCodes();
    CHECK(Contains(codes, WLN_FIELDWIDTHSET));
    CHECK_FALSE(Contains(codes, WLN_OBJECTRESIZED));
}
