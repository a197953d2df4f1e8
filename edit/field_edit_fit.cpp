// The field editor's own engine keeps the editor as large as its text: wider as a value that sets its field's width
// grows, taller as a multi-line value takes more lines.
#include <algorithm>

#include "base/gdi.h"
#include "core/document/record_ref.h"
#include "core/measure/line_width.h"
#include "edit/field_edit.h"
#include "edit/field_edit_window.h"
#include "include/engine/field_messages.h"

namespace {

// The editor's bottom stays this far above the owner's.
constexpr int kBottomRoom = 4;

struct EditorFrame {
    HWND Owner = nullptr;
    RECT Place{};        // the editor in the owner's client area
    RECT OwnerClient{};  // from (0, 0)
};

// Nothing outside an editor.
std::optional<EditorFrame> FrameOf(const Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::InputMode)) return std::nullopt;
    EditorFrame frame{GetParent(engine.Window)};
    if (!frame.Owner) return std::nullopt;
    GetWindowRect(engine.Window, &frame.Place);
    MapWindowPoints(HWND_DESKTOP, frame.Owner, reinterpret_cast<POINT*>(&frame.Place), 2);
    GetClientRect(frame.Owner, &frame.OwnerClient);
    return frame;
}

int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}

int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

int OriginY(const Engine& engine) {
    POINT origin{};
    if (const WindowDC dc = ClientDC(engine.Window)) GetViewportOrgEx(dc.Get(), &origin);
    return origin.y;
}

}  // namespace

void FieldEditPlaceUpdate(Engine& engine) {
    const std::optional<EditorFrame> frame = FrameOf(engine);
    if (!frame) return;
    if (frame->Place.left + engine.View.CaretX >= frame->OwnerClient.right) {
        // The owner knows the scroll bar as this window, which makes the step move the editor and not end the edit.
        SendMessageW(frame->Owner, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(engine.Window));
        return;
    }
    MoveWindow(engine.Window, frame->Place.left, frame->Place.top, DocMaxLineWidth(engine) + kEditorExtraWidth,
               HeightOf(frame->Place), TRUE);
    UpdateWindow(frame->Owner);
}

void FieldEditFitHeight(Engine& engine) {
    const EngineView& view = engine.View;
    if (!view.OptionFlags.Has(OptionFlag::MultiLine)) return;
    std::optional<EditorFrame> frame = FrameOf(engine);
    if (!frame) return;
    i64 below = 0;
    for (const LineRef& line : LinesFrom(engine, view.CaretLineAddr())) below += line->Height();
    RECT client{};
    GetClientRect(engine.Window, &client);
    // The border takes its part of the window's height as well.
    const int border = HeightOf(frame->Place) - HeightOf(client);
    const i64 wanted = view.CaretY + below + OriginY(engine) + border;
    const int height =
        static_cast<int>(std::max<i64>(std::min<i64>(wanted, HeightOf(frame->OwnerClient) - kBottomRoom), 0));
    const int overflow = frame->Place.top + height - frame->OwnerClient.bottom;
    if (overflow > 0) {
        SendMessageW(frame->Owner, WLM_SCROLLFIELDEDIT, static_cast<WPARAM>(-overflow), 0);
        frame = FrameOf(engine);
        if (!frame) return;
    }
    MoveWindow(engine.Window, frame->Place.left, frame->Place.top, WidthOf(frame->Place), height, TRUE);
}
