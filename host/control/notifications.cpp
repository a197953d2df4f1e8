#include "host/control/notifications.h"

#include <algorithm>
#include <cwctype>
#include <span>
#include <string>
#include <string_view>

#include "base/global_memory.h"
#include "base/user.h"
#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/designer_click.h"
#include "host/control/designer_library.h"
#include "host/control/designer_window.h"
#include "host/control/events.h"
#include "host/control/popup_menu.h"
#include "host/control/shortcuts.h"
#include "host/fields/data_link.h"
#include "host/fields/field_names.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/pages.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "include/font_param.h"
#include "include/host_grid.h"
#include "include/tool_messages.h"

namespace {

struct Notice {
    WORD Code;
    HWND From;  // queries for the tool windows go here, all else to the control's engine
};

using Reaction = LRESULT (*)(RtcControl& control, const Notice& notice);

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(window, message, wParam, lParam);
}

BYTE LowByte(LRESULT value) {
    return static_cast<BYTE>(value & 0xFF);
}

bool IsEmbedded(const RtcControl& control) {
    return control.Options.Has(ControlFlag::Embedded);
}

// A plain or designer control's event; an embedded control's parent hears none of these.
template <WORD Event>
LRESULT RaiseOnly(RtcControl& control, const Notice&) {
    return RtcRaiseEvent(control, Event);
}

template <WORD Plain, WORD Embedded>
LRESULT RaiseEither(RtcControl& control, const Notice&) {
    return RtcRaiseEither(control, Plain, Embedded);
}

// The field that a report event names: its grid column, or 0 outside a field and for a field bound to no column, as
// is one that the table does not know.
int CaretColumn(const RtcControl& control, const CaretObject& caret) {
    return caret.InField() ? std::max<int>(RtcFieldColumn(control, caret.FieldId()), 0) : 0;
}

// Another field became current: the report hears of the column, 0 for none, and of the row.
LRESULT ChangeCurrentField(RtcControl& control, int column) {
    control.CurrentField = column;
    return RtcFireEvent(control, RCE_FIELDCHANGED, {GridField(1, column), GridValue(0, control.CurrentRow)});
}

LRESULT OnParagraphChanged(RtcControl& control, const Notice& notice) {
    if (control.IconBar) Ask(control.IconBar, IBM_SETALIGNMENT, LowByte(Ask(notice.From, WLM_GETALIGNMENT)));
    return 0;
}

LRESULT OnSpacingChanged(RtcControl& control, const Notice& notice) {
    if (control.IconBar) Ask(control.IconBar, IBM_SETSPACING, LowByte(Ask(notice.From, WLM_GETSPACING)));
    return 0;
}

LRESULT OnCharFormatChanged(RtcControl& control, const Notice& notice) {
    if (!control.IconBar) return 0;
    const BYTE style = LowByte(Ask(notice.From, WLM_GETCHARSTYLE));
    const LRESULT color = Ask(notice.From, WLM_GETCOLOR, kCurrentIndex);
    Ask(control.IconBar, IBM_SETSTYLE, style);
    Ask(control.IconBar, IBM_SETCOLOR, 0, color);
    return 0;
}

LRESULT OnRulerTabs(RtcControl& control, const Notice& notice) {
    if (control.TabBar) Ask(control.TabBar, TAM_LOADTABS, TRUE, Ask(notice.From, WLM_GETNOTIFYTABBLOCK));
    return 0;
}

// The icon bar shows the face as the screen shows it when the font is a screen font, else as the printer does.
LRESULT OnFontInfoChanged(RtcControl& control, const Notice& notice) {
    if (!control.IconBar) return 0;
    const bool screenFont = Ask(notice.From, WLM_GETSCREENFONTTYPE, kCurrentIndex) != 0;
    FontParam format{};
    // The engine tells of a new font also while it sets up a document, when it cannot answer yet: an empty answer
    // would wipe the face. A font that the new document brings is told once it is there.
    if (!Ask(notice.From, screenFont ? WLM_GETDISPLAYCHARFORMAT : WLM_GETCHARFORMAT, kCurrentIndex,
             reinterpret_cast<LPARAM>(&format))) {
        return 0;
    }
    Ask(control.IconBar, IBM_SETFONT, screenFont ? 0 : 1, reinterpret_cast<LPARAM>(&format));
    return 0;
}

LRESULT OnFontChanged(RtcControl& control, const Notice& notice) {
    if (!control.IconBar) return 0;
    FontParam format{};
    if (!Ask(notice.From, WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format))) return 0;
    Ask(control.IconBar, IBM_SETSIZETEXT, format.Size);
    return 0;
}

// The tool windows follow the offset; the report hears of the new position, the parent only that it moved.
LRESULT OnHScrolled(RtcControl& control, const Notice& notice) {
    const LRESULT delta = Ask(notice.From, WLM_GETHSCROLLDELTA);
    const LPARAM position = LOWORD(Ask(control.Engine, WLM_GETHSCROLLPOS));
    if (control.Gone()) return 0;
    if (control.TabBar) Ask(control.TabBar, TAM_SCROLL, static_cast<WPARAM>(delta));
    if (control.Gone()) return 0;
    if (control.Ruler) Ask(control.Ruler, RLM_SCROLL, static_cast<WPARAM>(delta));
    if (control.Gone()) return 0;
    if (IsEmbedded(control)) return RtcFireEvent(control, RCE_CARETMOVED, {GridValue(0, position)});
    return RtcRaiseEvent(control, RCN_CARETMOVED);
}

LRESULT OnDoubleClick(RtcControl& control, const Notice&) {
    Ask(control.Engine, WLM_SELECTWORD);
    if (control.Gone()) return 0;
    if (!IsEmbedded(control)) return RtcRaiseEvent(control, RCN_DOUBLECLICKED);
    const EnginePlace caret = CaretOf(control);
    return RtcFireEvent(
        control, RCE_DOUBLECLICKED,
        {GridValue(0, caret.Column), GridValue(1, caret.Line), GridValue(2, control.CurrentRow), GridValue(3, 0)});
}

// A value typed into a bound field of an embedded control belongs to the report: the field keeps it only when the
// report stores it into the field's column, and a field bound to no column drops it.
bool ReportTakesValue(RtcControl& control, HGLOBAL text) {
    const CaretObject caret = RtcCaretObject(control);
    const int column = CaretColumn(control, caret);
    if (column <= 0 || control.Gone()) return false;
    const GlobalView<const wchar_t> view(text);
    if (!view) return false;
    // The block need not end in a zero.
    const std::span<const wchar_t> units = view.Span();
    const std::wstring value(units.begin(), std::ranges::find(units, L'\0'));
    return RtcGridStoreValue(control, column, caret.FieldId(), value.c_str(), 1, 0) != FALSE;
}

// Elsewhere the control stores the typed value itself: the engine is told to show what was typed. The engine reads the
// answer before it sends anything else, so one cell serves every control of the thread.
LRESULT OnFieldValue(RtcControl& control, const Notice&) {
    static thread_local FieldValueAnswer answer{};
    auto* text = reinterpret_cast<HGLOBAL>(Ask(control.Engine, WLM_GETNOTIFYDATA));
    const bool reportOwns = IsEmbedded(control) && control.Options.Has(ControlFlag::FieldsBound);
    if (reportOwns && !control.Gone() && !ReportTakesValue(control, text)) text = nullptr;
    answer = {.Text = text, .FreeText = 0};
    return reinterpret_cast<LRESULT>(&answer);
}

// An edit stored in place may have changed what the report computes from the row.
LRESULT OnFieldStored(RtcControl& control, const Notice&) {
    if (IsEmbedded(control)) RtcRowToFields(control, RowRepaint::Yes);
    return 0;
}

LRESULT AnswerOne(RtcControl&, const Notice&) {
    return 1;
}

// The name as the host knows it: without braces and in lower case, in a new string of the control's context.
wchar_t* HostNameCopy(const RtcControl& control, std::wstring_view key) {
    if (key.starts_with(L'{')) key.remove_prefix(1);
    if (key.ends_with(L'}')) key.remove_suffix(1);
    const auto bytes = static_cast<u32>((key.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(HostShrAlloc(control.Context, bytes, control.Pool));
    if (!copy) return nullptr;
    std::ranges::transform(key, copy, [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    copy[key.size()] = L'\0';
    return copy;
}

// The control's table names the field, or else the engine does: a field pasted in is not in the table until the next
// reload.
wchar_t* FieldNameCopy(const RtcControl& control, u32 id) {
    if (const wchar_t* key = RtcFieldName(control, id)) return HostNameCopy(control, key);
    const auto* key = reinterpret_cast<const wchar_t*>(Ask(control.Engine, WLM_LOCKFIELDTEXT, id, TRUE));
    if (!key) return nullptr;
    wchar_t* copy = HostNameCopy(control, key);
    Ask(control.Engine, WLM_UNLOCKFIELDTEXT, id);
    return copy;
}

// An embedded control tells the report when the field becomes another; elsewhere, and in the designer also when it is
// embedded, the parent hears of each activation.
LRESULT OnFieldActivate(RtcControl& control, const Notice&) {
    const CaretObject caret = RtcCaretObject(control);
    if (IsEmbedded(control) && !control.Designer) {
        const int column = CaretColumn(control, caret);
        if (column != control.CurrentField) ChangeCurrentField(control, column);
        return 0;
    }
    const wchar_t* name = caret.InField() ? FieldNameCopy(control, caret.FieldId()) : nullptr;
    return RtcTellParent(control, RCN_FIELDACTIVATED, {reinterpret_cast<LPARAM>(name)});
}

// While rows are bound, the report hears of it, whatever the setting; else the parent does, whatever the setting.
LRESULT OnAreaScrolled(RtcControl& control, const Notice&) {
    if (!control.BoundGrid) return RtcTellParent(control, RCN_SCROLLED);
    RtcFireEvent(control, RCE_SCROLLED);
    if (!control.Gone()) RtcComputedFieldsFetch(control);
    return 0;
}

// During the preview the page values are worked out here, counted over all rows of shared data; a print job keeps
// them up to date itself.
void CountPreviewPages(RtcControl& control) {
    const LRESULT place = Ask(control.Engine, WLM_GETPAGEPOS);
    const int page = LOWORD(place) + 1;
    const int count = HIWORD(place);
    const LRESULT rows = control.BoundGrid ? Ask(control.BoundGrid, RCM_GRID_ROWCOUNT) : 0;
    control.PrintPageCount = rows > 0 ? count * static_cast<int>(rows) : count;
    control.PrintPage = control.CurrentRow > 0 ? (control.CurrentRow - 1) * count + page : page;
}

// An embedded control's report hears of each page of the preview as its header is laid out; the print job tells it of
// the printed pages itself.
LRESULT OnEmbeddedPrintBand(RtcControl& control, const Notice& notice, bool preview) {
    if (notice.Code != WLN_PRINTHEADER || !preview) return 0;
    RtcComputedFieldsFetch(control);
    if (control.Gone()) return 0;
    return RtcFireEvent(control, RCE_PRINTPAGE, {GridValue(0, control.PrintPage)});
}

LRESULT OnPrintBand(RtcControl& control, const Notice& notice) {
    const bool preview = Ask(control.Engine, WLM_ISPREVIEW) != 0;
    if (preview) CountPreviewPages(control);
    if (control.Gone()) return 0;
    if (IsEmbedded(control)) return OnEmbeddedPrintBand(control, notice, preview);
    const WORD event = notice.Code == WLN_PRINTHEADER ? RCN_PRINTHEADER : RCN_PRINTFOOTER;
    return RtcRaiseEvent(control, event, {control.PrintPage, control.PrintPageCount, control.CurrentRow});
}

LRESULT OnKeyDown(RtcControl& control, const Notice&) {
    const auto key = static_cast<UINT>(Ask(control.Engine, WLM_GETNOTIFYWPARAM) & 0xFFFF);
    const LPARAM bits = (IsKeyDown(VK_SHIFT) ? 1 : 0) | (IsKeyDown(VK_CONTROL) ? 2 : 0);
    // The report cannot claim the key.
    if (IsEmbedded(control)) {
        RtcFireEvent(control, RCE_KEY, {GridValue(0, static_cast<LPARAM>(key)), GridValue(1, bits)});
        if (!control.Gone()) RtcRunShortcut(control, key);
        return 0;
    }
    // A non-zero answer claims the key: the engine skips it and the shortcuts do not run.
    const LRESULT answer = RtcRaiseEvent(control, RCN_KEY, {static_cast<LPARAM>(key), bits});
    if (answer != 0 || control.Gone()) return answer;
    RtcRunShortcut(control, key);
    return 0;
}

LRESULT OnRightButtonDown(RtcControl& control, const Notice&) {
    if (control.Options.Has(ControlFlag::PopMenu)) return RtcShowPopupMenu(control);
    ReleaseCapture();
    if (!IsEmbedded(control)) return RtcRaiseEvent(control, RCN_RBUTTONDOWN);
    const int column = CaretColumn(control, RtcCaretObject(control));
    const LRESULT click = Ask(control.Engine, WLM_GETNOTIFYLPARAM);
    return RtcFireEvent(control, RCE_RBUTTONDOWN,
                        {GridField(3, column), GridValue(0, LOWORD(click)), GridValue(1, HIWORD(click)),
                         GridValue(2, control.CurrentRow)});
}

// A click into a field makes it the current one; the report may keep the click itself from being heard.
void OnEmbeddedClick(RtcControl& control) {
    const CaretObject caret = RtcCaretObject(control);
    const int column = CaretColumn(control, caret);
    bool heard = true;
    if (column > 0) {
        heard = HostGridFieldCheck(control.Columns, column) == 0;
        if (column != control.CurrentField) ChangeCurrentField(control, column);
        if (control.Gone()) return;
    }
    control.CurrentField = caret.InField() ? column : 0;
    if (!heard) return;
    const EnginePlace place = CaretOf(control);
    RtcFireEvent(
        control, RCE_CLICKED,
        {GridValue(0, place.Column), GridValue(1, place.Line), GridValue(2, control.CurrentRow), GridField(3, column)});
}

LRESULT OnLeftButtonUp(RtcControl& control, const Notice&) {
    if (control.Designer) {
        RtcDesignerClick(control);
        return 0;
    }
    if (!IsEmbedded(control)) return RtcRaiseEvent(control, RCN_LBUTTONUP);
    OnEmbeddedClick(control);
    return 0;
}

// The designer keeps the focus: its own keys act on what was clicked.
LRESULT OnRightButtonUp(RtcControl& control, const Notice&) {
    if (const HWND designer = RtcDesignerWindow(control)) SetFocus(designer);
    if (control.Gone()) return 0;
    return RtcRaiseEvent(control, RCN_RBUTTONUP);
}

LRESULT OnChar(RtcControl& control, const Notice&) {
    if (IsEmbedded(control) && RtcCaretObject(control).InField()) RtcFireEvent(control, RCE_FIELDCHAR);
    return 0;
}

LRESULT OnObjectResized(RtcControl& control, const Notice&) {
    RtcDesignerCall<DesignerEntry::RedoView>(control);
    return 0;
}

// The engine takes the focus back when it closes its preview, also when it closes it by itself.
LRESULT OnSetFocus(RtcControl& control, const Notice&) {
    RtcPreviewEnded(control);
    if (control.Gone()) return 0;
    return RtcRaiseEither(control, RCN_SETFOCUS, RCE_SETFOCUS);
}

LRESULT OnPageDownAtEnd(RtcControl& control, const Notice&) {
    control.Options.Set(ControlFlag::PageDownAtEnd);
    return 0;
}

struct ReactionRow {
    WORD Code;
    Reaction React;
};

constexpr ReactionRow kReactions[] = {
    {WLN_PARACHANGED, OnParagraphChanged},
    {WLN_TEXTDBLCLK, OnDoubleClick},
    {WLN_FIELDSTORED, OnFieldStored},
    {WLN_FIELDVALUE, OnFieldValue},
    {WLN_HSCROLLED, OnHScrolled},
    {WLN_KILLFOCUS, RaiseEither<RCN_KILLFOCUS, RCE_KILLFOCUS>},
    {WLN_FIELDVALUEQUERY, AnswerOne},
    {WLN_FIELDACTIVATE, OnFieldActivate},
    {WLN_SETFOCUS, OnSetFocus},
    {WLN_SPACINGCHANGED, OnSpacingChanged},
    {WLN_CHARFORMATCHANGED, OnCharFormatChanged},
    {WLN_RULERTABS, OnRulerTabs},
    {WLN_AREASCROLLED, OnAreaScrolled},
    {WLN_PRINTHEADER, OnPrintBand},
    {WLN_PRINTFOOTER, OnPrintBand},
    {WLN_FILEEXISTS, RaiseOnly<RCN_SAVING>},
    {WLN_FONTINFOCHANGED, OnFontInfoChanged},
    {WLN_FONTCHANGED, OnFontChanged},
    {WLN_KEYDOWN, OnKeyDown},
    {WLN_LBUTTONDOWN, RaiseOnly<RCN_LBUTTONDOWN>},
    {WLN_MBUTTONDOWN, RaiseOnly<RCN_LBUTTONDOWN>},
    {WLN_RBUTTONDOWN, OnRightButtonDown},
    {WLN_CHAR, OnChar},
    {WLN_LBUTTONUP, OnLeftButtonUp},
    {WLN_MBUTTONUP, RaiseOnly<RCN_LBUTTONUP>},
    {WLN_RBUTTONUP, OnRightButtonUp},
    {WLN_MOUSEMOVE, RaiseOnly<RCN_MOUSEMOVE>},
    {WLN_PICTUREACTIVATE, RaiseOnly<RCN_PICTUREACTIVATED>},
    {WLN_MODIFIED, RaiseOnly<RCN_MODIFIED>},
    {WLN_OBJECTRESIZED, OnObjectResized},
    {WLN_PAGEDOWN94, OnPageDownAtEnd},
};

}  // namespace

LRESULT RtcEngineNotification(RtcControl& control, WORD code, HWND from) {
    if (const int number = RtcErrorNumber(code)) return RtcRaiseEvent(control, RCN_ERROR, {number});
    const auto row = std::ranges::find(kReactions, code, &ReactionRow::Code);
    if (row == std::end(kReactions)) return 0;
    return row->React(control, {code, from ? from : control.Engine});
}

void RtcShowCaretFormat(RtcControl& control) {
    for (const WORD code : {WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED, WLN_PARACHANGED, WLN_SPACINGCHANGED}) {
        if (control.Gone() || !control.IconBar) return;
        RtcEngineNotification(control, code, control.Engine);
    }
}
