// Making the header and footer panes, and giving them the body's settings.
#include "view/header_footer.h"

#include <optional>

#include "core/upcalls.h"
#include "include/control_ids.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/styles.h"
#include "include/engine/view_messages.h"
#include "include/window_classes.h"
#include "view/view_dc.h"

namespace {

// A child, clipped by its siblings, with a frame and both scroll bars, and a document in the body's heap.
constexpr DWORD kPaneStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WLS_SHAREDHEAP;
constexpr DWORD kSplitterStyle = WS_CHILD | WS_BORDER;
// The split is placed when the layout is first shown.
constexpr i16 kNoSplit = -1;

// These options travel as style bits at creation, while the others follow as messages from
// kSettings. With only undo enabled, for example, the result is kPaneStyle | WLS_UNDO.
DWORD PaneStyle(const EngineView& view) {
    DWORD style = kPaneStyle;
    if (view.ModeFlags.Has(ModeFlag::BlackDefault)) style |= WLS_BLACKTEXT;
    if (view.OptionFlags.Has(OptionFlag::InputNotify)) style |= WLS_INPUTNOTIFY;
    if (view.OptionFlags.Has(OptionFlag::UndoEnabled)) style |= WLS_UNDO;
    return style;
}

HINSTANCE ModuleOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
}

// For a child window the menu argument carries the control id, which HeaderFooterCommand later
// uses to tell the panes and the bar apart. Size and position stay zero until a layout sets them.
HWND CreateChild(Engine& engine, const wchar_t* windowClass, DWORD style, WORD id, void* parameter) {
    const auto menu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
    return CreateWindowExW(0, windowClass, L"", style, 0, 0, 0, 0, engine.Window, menu, ModuleOf(engine.Window),
                           parameter);
}

HWND CreatePane(Engine& engine, WORD id) {
    const HWND pane = CreateChild(engine, kEngineClass, PaneStyle(engine.View), id, &engine.Heap);
    // Creating a window runs window procedures, which may end the engine, so that is checked
    // before the body's settings are read. A failed creation returns null.
    if (pane && !EngineGone(engine)) HeaderFooterCopySettings(engine, pane);
    return pane;
}

// One message of the settings: its two values, or nothing when it is not sent.
struct Sent {
    // Both default to zero, so a row that gives one value sends an LParam of 0.
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};
using SettingOf = std::optional<Sent> (*)(const Engine& engine);

// The row holds a function instead of a value, so the table can be constant while each value is
// read from the body at the moment of sending.
struct Setting {
    UINT Message;
    SettingOf Value;
};

// The three overloads let FlagOf take a bit of any of these enums: the type of the bit picks the
// flag set that is tested.
bool Has(const EngineView& view, DisplayFlag bit) {
    return view.DisplayFlags.Has(bit);
}
bool Has(const EngineView& view, OptionFlag bit) {
    return view.OptionFlags.Has(bit);
}
bool Has(const EngineView& view, PaneFlag bit) {
    return view.PaneFlags.Has(bit);
}

template <auto Bit>
std::optional<Sent> FlagOf(const Engine& engine) {
    return Sent{Has(engine.View, Bit) ? 1U : 0U};
}

// For rows that do not depend on the body. Redraw goes off early and on again after the last
// layout setting, and the modified flag is cleared at the very end, after everything that might
// set it.
template <WPARAM Value>
std::optional<Sent> Fixed(const Engine&) {
    return Sent{Value};
}

template <auto Field>
std::optional<Sent> FieldOf(const Engine& engine) {
    return Sent{engine.View.*Field};
}

// The pane gets the address of the body's own table, with the size beside it in WParam.
std::optional<Sent> FieldTable(const Engine& engine) {
    return Sent{engine.View.FieldTableSize, reinterpret_cast<LPARAM>(engine.Doc.FieldTable)};
}

// Width goes in the low word and height in the high word, each cut to 16 bits: 600 by 800 gives
// 800 * 65536 + 600 = 52429400.
std::optional<Sent> TextArea(const Engine& engine) {
    return Sent{0, MAKELONG(engine.View.TextWidth, engine.View.TextHeight)};
}

std::optional<Sent> LeftTopMargins(const Engine& engine) {
    return Sent{0, MAKELONG(engine.View.LeftMargin, engine.View.TopMargin)};
}

// The pane paints with the origin that the body's DC has.
std::optional<Sent> ViewOrigin(const Engine& engine) {
    // Stays 0, 0 when no DC can be had. A negative origin survives as a 16-bit pattern: -10 is
    // sent as the word 65526.
    POINT origin{};
    if (const ViewDC dc(engine); dc) GetViewportOrgEx(dc.Get(), &origin);
    return Sent{0, MAKELONG(origin.x, origin.y)};
}

// A colour only once the body has set one.
std::optional<Sent> FieldColor(const Engine& engine) {
    // An empty result makes the copy loop skip this row, so the pane keeps the colour it has.
    if (!engine.View.FieldBrush) return std::nullopt;
    return Sent{0, static_cast<LPARAM>(engine.View.FieldColor)};
}

// Word wrap is off while the page values arrive, so that the pane lays its text out once, at the end.
constexpr Setting kSettings[] = {
    {WLM_SETFIELDTABLE, FieldTable},
    {WM_SETREDRAW, Fixed<0>},
    {WLM_SETWORDWRAP, Fixed<0>},
    {WLM_SETREADONLY, FlagOf<OptionFlag::ReadOnly>},
    {WLM_SETREADONLYCARET, FlagOf<OptionFlag::ReadOnlyCaret>},
    {WLM_SETFREESCROLL, FlagOf<OptionFlag::FreeScroll>},
    {WLM_SETUNITS, FieldOf<&EngineView::Unit>},
    {WLM_SETDEFAULTTAB, FieldOf<&EngineView::DefaultTab>},
    {WLM_SETTEXTAREA, TextArea},
    {WLM_SETLEFTTOPMARGINS, LeftTopMargins},
    {WLM_SETVIEWORIGIN, ViewOrigin},
    {WLM_SETGRAYBACKGROUND, FlagOf<DisplayFlag::LightGray>},
    {WLM_SETFIELDNAMESVISIBLE, FlagOf<DisplayFlag::ShowFieldNames>},
    {WLM_SETFIELDVIEWFLAG, FlagOf<OptionFlag::FieldView>},
    {WLM_SETFIELDSVISIBLE, FlagOf<DisplayFlag::FieldBackground>},
    {WLM_SETFIELDFRAMES, FlagOf<DisplayFlag::FieldFrames>},
    {WLM_SETSHOWHIDDEN, FlagOf<DisplayFlag::ShowHidden>},
    {WLM_SETTABSVISIBLE, FlagOf<DisplayFlag::ShowTabs>},
    {WLM_SETRETURNSVISIBLE, FlagOf<DisplayFlag::ShowParagraphs>},
    {WLM_SETSPACESVISIBLE, FlagOf<DisplayFlag::ShowSpaces>},
    {WLM_SETDISPLAYFLAG10, FlagOf<DisplayFlag::PaneCopied>},
    {WLM_SETCUTONREPLACE, FlagOf<OptionFlag::CutOnReplace>},
    {WLM_SETSCROLLTIP, FlagOf<PaneFlag::ScrollIndicator>},
    {WLM_SETFIELDBACKCOLOR, FieldColor},
    {WLM_SETEDITPROTECTED, FlagOf<OptionFlag::ProtectedEditable>},
    {WLM_SETPRINTSCREENONLY, FlagOf<OptionFlag::PrintScreenOnly>},
    {WLM_SETMARKCHAR, FieldOf<&EngineView::MarkChar>},
    {WLM_SETPICTFRAME, FlagOf<DisplayFlag::PictureFrames>},
    {WLM_SETWORDWRAP, FlagOf<DisplayFlag::WordWrap>},
    {WM_SETREDRAW, Fixed<1>},
    {WLM_SETMODIFIED, Fixed<0>},
};

}  // namespace

void HeaderFooterCreate(Engine& engine) {
    EngineView& view = engine.View;
    view.SplitPos = kNoSplit;
    view.HeaderPane = CreatePane(engine, IDC_HEADERPANE);
    // The engine may have ended while the pane was made, and then the view must not be touched
    // again.
    if (EngineGone(engine)) return;
    view.FooterPane = CreatePane(engine, IDC_FOOTERPANE);
    // IsWindow is false for a null handle and for one whose window is destroyed, so either leads
    // to a new bar.
    if (EngineGone(engine) || IsWindow(view.SplitterPane)) return;
    view.SplitterPane = CreateChild(engine, kPaneClass, kSplitterStyle, IDC_SPLITTER, nullptr);
}

void HeaderFooterCopySettings(Engine& engine, HWND pane) {
    // Rows go out strictly in table order, because word wrap and redraw each appear twice and the
    // later row must win.
    for (const Setting& setting : kSettings) {
        const std::optional<Sent> value = setting.Value(engine);
        if (value) SendMessageW(pane, setting.Message, value->WParam, value->LParam);
        // The pane handles each message before SendMessageW returns, and that may destroy the pane
        // or end the engine. The check therefore follows every row, before the next value is read.
        if (EngineGone(engine) || !IsWindow(pane)) return;
    }
}
