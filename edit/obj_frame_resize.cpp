// A frame dragged to a new place or size, given to the object at the caret.
//
// A picture's cell is its width by its ascent above the base line and its descent below it. A frame of the same size
// that was moved up or down moves the picture against the base line; a frame of another size resizes it, the edge that
// moved taking the ascent or the descent with it. With the top of a picture of ascent 10 and descent 20 dragged 15
// pixels down, the ascent is used up after 10 of them and the descent loses the other 5.
#include <algorithm>

#include "base/drawing.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/measure/object_cell.h"
#include "core/picture/picture_obj.h"
#include "core/upcalls.h"
#include "edit/field_props.h"
#include "edit/obj_frame.h"
#include "edit/obj_frame_target.h"
#include "include/engine_notifications.h"

namespace {

// The sizes of a cell as the drag changes them: the crop offsets only for a picture shown at its natural size.
struct Cell {
    int Width = 0;
    int Ascent = 0;
    int Descent = 0;
    int CropX = 0;
    int CropY = 0;
};

// An object other than a picture loses its ascent alone to a top dragged down, and a bottom dragged down always
// lengthens its descent.
enum class CellKind : bool { Picture, Object };

void MoveAgainstBaseline(Cell& cell, int down) {
    if (down < 1) {
        const int up = -down;
        const int taken = std::min(cell.Descent, up);
        cell.Ascent += taken;
        cell.Descent -= taken;
        return;
    }
    const int taken = std::min(cell.Ascent, down);
    cell.Ascent -= taken;
    cell.Descent += taken;
}

void TopDraggedDown(Cell& cell, int down, CellKind kind) {
    if (down < cell.Ascent) {
        cell.Ascent -= down;
        return;
    }
    if (kind == CellKind::Picture) cell.Descent = std::max(cell.Descent - (down - cell.Ascent), 0);
    cell.Ascent = 0;
}

void BottomMoved(Cell& cell, int by, CellKind kind) {
    if (by > 0) {
        (cell.Descent > 0 || kind == CellKind::Object ? cell.Descent : cell.Ascent) += by;
        return;
    }
    const int less = -by;
    if (cell.Descent == 0) {
        cell.Ascent = std::max(cell.Ascent - less, 0);
    } else if (less < cell.Descent) {
        cell.Descent -= less;
    } else {
        cell.Ascent = std::max(cell.Ascent - (less - cell.Descent), 0);
        cell.Descent = 0;
    }
}

// `down` is how far the frame's top moved down from the cell's; `caretX` is where the cell's left edge stood.
Cell Resized(Cell cell, const RECT& frame, int down, int caretX, CellKind kind, bool natural) {
    if (WidthOf(frame) == cell.Width && HeightOf(frame) == cell.Ascent + cell.Descent) {
        MoveAgainstBaseline(cell, down);
        return cell;
    }
    cell.Width = WidthOf(frame);
    if (down >= 1) {
        TopDraggedDown(cell, down, kind);
    } else if (down < 0) {
        cell.Ascent -= down;
    } else {
        BottomMoved(cell, HeightOf(frame) - (cell.Ascent + cell.Descent), kind);
    }
    if (natural) {
        cell.CropY -= down;
        cell.CropX += caretX - frame.left;
    }
    return cell;
}

u16 ToSize(int value) {
    return static_cast<u16>(std::clamp(value, 0, 0xFFFF));
}
i16 ToOffset(int value) {
    return static_cast<i16>(std::clamp(value, -0x8000, 0x7FFF));
}

// A picture at its natural size keeps the part of it that stays in place where it was: its crop follows the edges.
bool StorePicture(Engine& engine, const FramedObject& object, int down) {
    const VMemView<PictureObj> picture(engine.Heap, object.Record);
    if (!picture) return false;
    const bool natural = picture->Scale == static_cast<u16>(PictScale::Natural);
    Cell cell{object.Width, object.Ascent, object.Descent, picture->OffsetX, picture->OffsetY};
    cell = Resized(cell, engine.View.FrameRect, down, engine.View.CaretX, CellKind::Picture, natural);
    picture->Width = ToSize(cell.Width);
    picture->Ascent = ToSize(cell.Ascent);
    picture->Descent = ToSize(cell.Descent);
    picture->OffsetX = ToOffset(cell.CropX);
    picture->OffsetY = ToOffset(cell.CropY);
    return true;
}

bool StoreObject(Engine& engine, const FramedObject& object, int down) {
    const VMemView<ObjectCell> record(engine.Heap, object.Record);
    if (!record) return false;
    const Cell cell{object.Width, object.Ascent, object.Descent};
    const Cell resized = Resized(cell, engine.View.FrameRect, down, engine.View.CaretX, CellKind::Object, false);
    record->Head.Width = ToSize(resized.Width);
    record->Ascent = ToSize(resized.Ascent);
    record->Descent = ToSize(resized.Descent);
    return true;
}

// The cell's new sizes go into the object's record, and its line is measured again.
bool ApplyToCell(Engine& engine, const FramedObject& object, int down) {
    const bool picture = object.Type == RunType::Picture;
    if (!(picture ? StorePicture(engine, object, down) : StoreObject(engine, object, down))) return false;
    EngineView& view = engine.View;
    {
        LineRef line = CaretLineOf(engine);
        if (!line) return false;
        view.DocHeight += LineCalcHeight(engine, *line);
        view.CaretX = LineCharToX(engine, line, view.CaretColumn);
    }
    (void)ObjFrameCompute(engine);
    if (picture) NotifyParent(engine, WLN_OBJECTRESIZED);
    return !EngineGone(engine);
}

// Every field with the same id takes the frame's width.
void ApplyFieldWidth(Engine& engine, const FramedObject& field, bool repaint) {
    const int width = ScaleByFactorX(engine.Device().Scale(), WidthOf(engine.View.FrameRect));
    if (width != field.FieldWidth) {
        const u16 ids[] = {1, static_cast<u16>(field.Type)};
        FieldsSetWidth(engine, FieldIdList::FromWords(ids), width, false, repaint);
        if (EngineGone(engine)) return;
    }
    (void)ObjFrameCompute(engine);
}

}  // namespace

bool ObjResizeApply(Engine& engine, bool repaint) {
    const std::optional<FramedObject> object = FramedObjectAtCaret(engine);
    if (!object) return false;
    if (IsFieldRun(object->Type)) {
        ApplyFieldWidth(engine, *object, repaint);
    } else if (object->Type != RunType::ObjectRecord) {
        const int down = engine.View.FrameRect.top - FrameBaseY(engine) - FrameDrop(*object);
        if (!ApplyToCell(engine, *object, down)) return false;
    }
    if (EngineGone(engine)) return true;
    if (repaint) ViewRepaint(engine, Erase::No);
    DocSetModified(engine, true);
    return true;
}
