#include "view/cursor_shape.h"

#include <iterator>

#include "base/module.h"
#include "edit/obj_frame.h"
#include "resources/engine_ids.h"

namespace {

// The cursor of each handle of an object frame, by hit code from 1 on: the directions its edges move in.
constexpr WORD kHandleCursors[] = {
    IDR_SIZE_NS_CURSOR,   IDR_SIZE_WE_CURSOR,   IDR_SIZE_NS_CURSOR,   IDR_SIZE_WE_CURSOR, IDR_SIZE_NESW_CURSOR,
    IDR_SIZE_NWSE_CURSOR, IDR_SIZE_NESW_CURSOR, IDR_SIZE_NWSE_CURSOR, IDR_MOVE_CURSOR,
};

HCURSOR Arrow() {
    return LoadCursorW(nullptr, IDC_ARROW);
}

// Over a shown frame, the handle under the mouse tells which way it drags; elsewhere the arrow.
HCURSOR FrameCursor(const EngineView& view) {
    const auto hit = static_cast<FrameHit>(view.FrameHitCode);
    if (!IsFrameHandle(hit) || view.FrameHitCode > std::size(kHandleCursors)) return Arrow();
    return LoadCursorW(ThisModule(), MAKEINTRESOURCEW(kHandleCursors[view.FrameHitCode - 1]));
}

HCURSOR CustomCursorOf(EngineView& view) {
    if (!view.CustomCursor) view.CustomCursor = Arrow();
    return view.CustomCursor;
}

HCURSOR CursorFor(EngineView& view, CursorHit hit) {
    if (view.ModeFlags.Has(ModeFlag::FrameShown)) return FrameCursor(view);
    if (view.OptionFlags.Has(OptionFlag::ReadOnly)) return Arrow();
    if (!view.StateFlags.Has(StateFlag::InputMode) && hit == CursorHit::Text && view.TextCursor) return view.TextCursor;
    return CustomCursorOf(view);
}

}  // namespace

void ViewUpdateCursorShape(Engine& engine, CursorHit hit) {
    const HCURSOR cursor = CursorFor(engine.View, hit);
    SetClassLongPtrW(engine.Window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}
