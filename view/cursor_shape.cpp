#include "view/cursor_shape.h"

namespace {

HCURSOR CustomCursorOf(EngineView& view) {
    if (!view.CustomCursor) view.CustomCursor = LoadCursorW(nullptr, IDC_ARROW);
    return view.CustomCursor;
}

HCURSOR CursorFor(EngineView& view, CursorHit hit) {
    if (view.OptionFlags.Has(OptionFlag::ReadOnly)) return LoadCursorW(nullptr, IDC_ARROW);
    if (!view.StateFlags.Has(StateFlag::InputMode) && hit == CursorHit::Text && view.TextCursor) return view.TextCursor;
    return CustomCursorOf(view);
}

}  // namespace

void ViewUpdateCursorShape(Engine& engine, CursorHit hit) {
    const HCURSOR cursor = CursorFor(engine.View, hit);
    SetClassLongPtrW(engine.Window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}
