// The standard window messages that the engine answers itself.
#include <utility>

#include "base/gdi.h"
#include "core/device/device_table.h"
#include "core/fonts/font_info.h"
#include "core/format/font_requests.h"
#include "core/memory/vmem.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/document_text.h"

namespace {

// Characters and every key, so that Tab and Return reach the engine inside a dialog too.
constexpr LRESULT kDialogCode = DLGC_WANTCHARS | DLGC_WANTALLKEYS;

LRESULT OnGetTextLength(Engine& engine, const MessageArgs&) {
    return static_cast<LRESULT>(DocGetTextLength(engine));
}

// The answer is 16 bits wide.
LRESULT OnGetText(Engine& engine, const MessageArgs& args) {
    auto* buffer = reinterpret_cast<wchar_t*>(args.LParam);
    const std::span<wchar_t> room = buffer ? std::span(buffer, args.WParam) : std::span<wchar_t>();
    return LOWORD(DocGetText(engine, room));
}

LRESULT OnSetText(Engine& engine, const MessageArgs& args) {
    const EngineView& view = engine.View;
    if (!GatePasses(Gate::Unlocked, view) || view.OptionFlags.Has(OptionFlag::ReadOnly)) return 0;
    const auto* text = reinterpret_cast<const wchar_t*>(args.LParam);
    return DocSetText(engine, text ? std::wstring_view(text) : std::wstring_view());
}

LRESULT OnGetDlgCode(Engine&, const MessageArgs&) {
    return kDialogCode;
}

LRESULT OnTimer(Engine& engine, const MessageArgs&) {
    NotifyParent(engine, WLN_TIMER);
    return 0;
}

// The session ends without the windows being destroyed: the swap file goes now, and the document with it.
LRESULT OnEndSession(Engine& engine, const MessageArgs& args) {
    if (!args.WParam) return 0;
    EngineView& view = engine.View;
    view.StateFlags.Clear(StateFlag::Ready);
    view.HasDocument = false;
    if (!view.ModeFlags.Has(ModeFlag::SharedDoc)) VMemDestroy(engine.Heap);
    DeviceTableRelease(std::exchange(view.DeviceIndex, kNoDeviceEntry));
    return 0;
}

LRESULT OnSetFont(Engine& engine, const MessageArgs& args) {
    const FontRedraw redraw = args.LParam ? FontRedraw::Yes : FontRedraw::No;
    ViewSetFont(engine, reinterpret_cast<HFONT>(args.WParam), redraw, FontHeightOn::Screen);
    return 0;
}

// A new font, which the caller deletes.
LRESULT OnGetFont(Engine& engine, const MessageArgs&) {
    return reinterpret_cast<LRESULT>(FontTableCreateFont(engine, kCurrentIndex, FontSide::Screen).Release());
}

constexpr MessageRow kStandardRows[] = {
    {WM_ENDSESSION, Gate::None, OnEndSession}, {WM_GETTEXTLENGTH, Gate::None, OnGetTextLength},
    {WM_GETDLGCODE, Gate::None, OnGetDlgCode}, {WM_TIMER, Gate::None, OnTimer},
    {WM_SETFONT, Gate::None, OnSetFont},       {WM_GETFONT, Gate::None, OnGetFont},
    {WM_GETTEXT, Gate::None, OnGetText},       {WM_SETTEXT, Gate::None, OnSetText},
};

}  // namespace

MessageFamily StandardMessages() {
    return kStandardRows;
}
