// The standard window messages that the engine answers itself, other than the keys, the mouse and the focus.
#include <windows.h>

#include <span>
#include <string_view>
#include <utility>

#include "base/gdi.h"
#include "base/text.h"
#include "base/user.h"
#include "core/device/device_table.h"
#include "core/device/printer_select.h"
#include "core/fonts/font_info.h"
#include "core/format/font_requests.h"
#include "core/memory/vmem.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/control_ids.h"
#include "include/engine_notifications.h"
#include "view/background.h"
#include "view/clip_view.h"
#include "view/dispatch.h"
#include "view/document_text.h"
#include "view/header_footer.h"
#include "view/lifecycle.h"
#include "view/page_setup.h"
#include "view/paint.h"
#include "view/paint_primitives.h"
#include "view/preview/preview.h"
#include "view/scrolling.h"

namespace {

// Characters and every key, so that Tab and Return reach the engine inside a dialog too.
constexpr LRESULT kDialogCode = DLGC_WANTCHARS | DLGC_WANTALLKEYS;

// The name under which clipboard viewers show the engine's owner-display data.
constexpr std::wstring_view kOwnerDisplayName = L"RichTextEdit";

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

// The session ends without the windows being destroyed: the swap file goes now, and the document with it. The
// window's destruction later finds the heap empty and the device entry released, and repeats neither.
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

// The keyboard's language changed: the current font takes its character set.
LRESULT OnInputLangChange(Engine& engine, const MessageArgs& args) {
    std::optional<FontParam> font = FontGetInfo(engine, kCurrentIndex);
    if (!font) return 0;
    font->Font.lfCharSet = LOBYTE(args.WParam);
    static_cast<void>(ViewSetFontInfo(engine, {FormatPart::Face}, *font));
    return 0;
}

LRESULT OnSetRedraw(Engine& engine, const MessageArgs& args) {
    ViewSetRedraw(engine, args.WParam != 0);
    return 0;
}

LRESULT OnPaint(Engine& engine, const MessageArgs& args) {
    if (args.WParam) {
        PaintToDC(engine, reinterpret_cast<HDC>(args.WParam));
    } else if (engine.View.PaintDC) {
        PaintHeldDC(engine);
    } else {
        PaintWindow(engine);
    }
    return 0;
}

LRESULT OnSize(Engine& engine, const MessageArgs& args) {
    const int width = static_cast<SHORT>(LOWORD(args.LParam));
    const int height = static_cast<SHORT>(HIWORD(args.LParam));
    EngineSize(engine, static_cast<UINT>(args.WParam), width, height);
    if (!EngineGone(engine)) RepaintNow(engine.Window);
    return 0;
}

// The background of the whole client area, in the view's logical units. Answers that it is erased.
LRESULT OnEraseBackground(Engine& engine, const MessageArgs& args) {
    const auto dc = reinterpret_cast<HDC>(args.WParam);
    const Background background = ViewGetBackground(engine, dc);
    RECT client = ClientRectOf(engine.Window);
    DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
    FillBackground(dc, client, engine.View, background.Brush);
    return 1;
}

LRESULT OnDestroy(Engine& engine, const MessageArgs&) {
    static_cast<void>(ViewEndPendingEdit(engine));
    ClipViewDestroy(engine.View);
    return 0;
}

LRESULT OnKeyOrMenuBusy(Engine& engine, const MessageArgs&) {
    engine.View.ModeFlags.Set(ModeFlag::KeyBusy);
    return 0;
}

// A menu that closes sends 0xFFFF and no menu.
LRESULT OnMenuSelect(Engine& engine, const MessageArgs& args) {
    const bool closed = HIWORD(args.WParam) == 0xFFFF && args.LParam == 0;
    engine.View.ModeFlags.Set(ModeFlag::KeyBusy, !closed);
    return 0;
}

// The panes ask this window's parent, as the body does; the field editor takes the field background.
LRESULT OnCtlColorEdit(Engine& engine, const MessageArgs& args) {
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(args.LParam));
    if (id == IDC_HEADERPANE || id == IDC_FOOTERPANE) {
        return SendMessageW(GetParent(engine.Window), args.Message, args.WParam, args.LParam);
    }
    if (id == IDC_FIELDEDITOR && engine.View.StateFlags.Has(StateFlag::Locked)) {
        return reinterpret_cast<LRESULT>(ViewGetBackgroundEx(engine, reinterpret_cast<HDC>(args.WParam)).Brush);
    }
    return 0;
}

// A child's notification, told apart by the child's id.
LRESULT OnCommand(Engine& engine, const MessageArgs& args) {
    const int id = LOWORD(args.WParam);
    const WORD code = HIWORD(args.WParam);
    const auto child = reinterpret_cast<HWND>(args.LParam);
    if (id == IDC_CLIPBOARDCOMPANION) return ScrollMirrorCommand(engine, code, child);
    if (id == IDC_CONVERTER) return RtfImportItem(engine, code);
    return HeaderFooterCommand(engine, id, code, child);
}

// A buffer of no characters receives nothing.
LRESULT OnAskFormatName(Engine&, const MessageArgs& args) {
    auto* buffer = reinterpret_cast<wchar_t*>(args.LParam);
    if (!buffer) return 0;
    CopyTruncated(std::span(buffer, static_cast<size_t>(args.WParam)), kOwnerDisplayName);
    return 0;
}

// While an object is edited in place its window scrolls; otherwise edits in place end first, and the caret follows
// the view.
LRESULT OnScroll(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    if (view.CurRunType == RunType::Object && view.OptionFlags.Has(OptionFlag::EditPending)) {
        if (view.PendingEdit) SendMessageW(view.PendingEdit, args.Message, args.WParam, args.LParam);
        return 0;
    }
    // The field editor asks for a step when its caret reaches the edge, and keeps the focus; any other scrolling
    // ends an edit in place first.
    const bool fromEditor = view.FieldEditor && reinterpret_cast<HWND>(args.LParam) == view.FieldEditor;
    if (!fromEditor && !view.ModeFlags.Has(ModeFlag::Focused) && !view.PaintDC) SetFocus(engine.Window);
    if (EngineGone(engine)) return 0;
    const bool vertical = args.Message == WM_VSCROLL;
    const int code = LOWORD(args.WParam);
    const int thumb = HIWORD(args.WParam);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) {
        vertical ? ViewFreeScrollVert(engine, code, thumb) : ViewFreeScrollHorz(engine, code, thumb);
    } else {
        const bool wraps = view.DisplayFlags.Has(DisplayFlag::WordWrap);
        if (!fromEditor && (!FieldEditEnd(engine, wraps) || EngineGone(engine))) return 0;
        if (!ViewEndPendingEdit(engine)) return 0;
        vertical ? ViewScrollVert(engine, code, thumb) : ViewScrollHorz(engine, code, thumb);
    }
    if (EngineGone(engine)) return 0;
    CaretUpdate(engine);
    StatusShowPosition(engine);
    return 0;
}

// The view follows the default printer, and a change of its page reaches every window that shares the printer.
void FollowDefaultPrinter(Engine& engine) {
    if (!DeviceIsDefaultPrinter(engine)) return;
    if (PrinterSelectDefault(engine).PageChanged) EngineBroadcastPageSetup(engine.Window);
    if (!EngineGone(engine)) ViewRepaint(engine, Erase::No);
}

LRESULT OnWinIniChange(Engine& engine, const MessageArgs& args) {
    const auto* section = reinterpret_cast<const wchar_t*>(args.LParam);
    if (section && lstrcmpiW(section, L"windows") == 0) FollowDefaultPrinter(engine);
    return 0;
}

LRESULT OnStyleChanged(Engine& engine, const MessageArgs& args) {
    const auto& change = *reinterpret_cast<const STYLESTRUCT*>(args.LParam);
    if (static_cast<int>(args.WParam) == GWL_STYLE) EngineStyleChanged(engine, change.styleNew);
    return 0;
}

// A printer's settings changed: the view keeps its page until the system names a new default printer.
LRESULT OnDevModeChange(Engine&, const MessageArgs&) {
    return 0;
}

// A preview open in the window closes first.
LRESULT OnClose(Engine& engine, const MessageArgs& args) {
    if (engine.View.PreviewWindow) static_cast<void>(PreviewToggle(engine, nullptr));
    if (EngineGone(engine)) return 0;
    return DefWindowProcW(engine.Window, args.Message, args.WParam, args.LParam);
}

constexpr MessageRow kStandardRows[] = {
    {WM_CLOSE, Gate::None, OnClose},
    {WM_DESTROY, Gate::None, OnDestroy},
    {WM_SIZE, Gate::None, OnSize},
    {WM_SETREDRAW, Gate::None, OnSetRedraw},
    {WM_SETTEXT, Gate::None, OnSetText},
    {WM_GETTEXT, Gate::None, OnGetText},
    {WM_GETTEXTLENGTH, Gate::None, OnGetTextLength},
    {WM_PAINT, Gate::None, OnPaint},
    {WM_ERASEBKGND, Gate::None, OnEraseBackground},
    {WM_ENDSESSION, Gate::None, OnEndSession},
    {WM_WININICHANGE, Gate::None, OnWinIniChange},
    {WM_DEVMODECHANGE, Gate::None, OnDevModeChange},
    {WM_STYLECHANGED, Gate::None, OnStyleChanged},
    {WM_CANCELMODE, Gate::None, OnKeyOrMenuBusy},
    {WM_SETFONT, Gate::None, OnSetFont},
    {WM_GETFONT, Gate::None, OnGetFont},
    {WM_INPUTLANGCHANGE, Gate::None, OnInputLangChange},
    {WM_GETDLGCODE, Gate::None, OnGetDlgCode},
    {WM_TIMER, Gate::None, OnTimer},
    {WM_HSCROLL, Gate::None, OnScroll},
    {WM_VSCROLL, Gate::None, OnScroll},
    {WM_MENUSELECT, Gate::None, OnMenuSelect},
    {WM_ENTERIDLE, Gate::None, OnKeyOrMenuBusy},
    {WM_COMMAND, Gate::None, OnCommand},
    {WM_CTLCOLOREDIT, Gate::None, OnCtlColorEdit},
    {WM_ASKCBFORMATNAME, Gate::None, OnAskFormatName},
};

}  // namespace

MessageFamily StandardMessages() {
    return kStandardRows;
}
