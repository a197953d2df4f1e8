#include "host/control/notifications.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "base/user.h"
#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/events.h"
#include "host/control/popup_menu.h"
#include "host/control/shortcuts.h"
#include "host/fields/field_names.h"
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

template <WORD Event>
LRESULT RaiseOnly(RtcControl& control, const Notice&) {
    return RtcRaiseEvent(control, Event);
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

// Only the tool windows follow the offset here: the parent's event carries nothing.
LRESULT OnHScrolled(RtcControl& control, const Notice& notice) {
    const LRESULT delta = Ask(notice.From, WLM_GETHSCROLLDELTA);
    if (control.TabBar) Ask(control.TabBar, TAM_SCROLL, static_cast<WPARAM>(delta));
    if (control.Gone()) return 0;
    if (control.Ruler) Ask(control.Ruler, RLM_SCROLL, static_cast<WPARAM>(delta));
    if (control.Gone()) return 0;
    return RtcRaiseEvent(control, RCN_CARETMOVED);
}

LRESULT OnDoubleClick(RtcControl& control, const Notice&) {
    Ask(control.Engine, WLM_SELECTWORD);
    if (control.Gone()) return 0;
    return RtcRaiseEvent(control, RCN_DOUBLECLICKED);
}

// The control stores the typed value itself: the engine is told to show what was typed. The engine reads the answer
// before it sends anything else, so one cell serves every control of the thread.
LRESULT OnFieldValue(RtcControl& control, const Notice&) {
    static thread_local FieldValueAnswer answer{};
    answer = {.Text = reinterpret_cast<HGLOBAL>(Ask(control.Engine, WLM_GETNOTIFYDATA)), .FreeText = 0};
    return reinterpret_cast<LRESULT>(&answer);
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

LRESULT OnFieldActivate(RtcControl& control, const Notice&) {
    const CaretObject caret = RtcCaretObject(control);
    const wchar_t* name = caret.InField() ? FieldNameCopy(control, caret.FieldId()) : nullptr;
    return RtcRaiseEvent(control, RCN_FIELDACTIVATED, {reinterpret_cast<LPARAM>(name)});
}

LRESULT OnAreaScrolled(RtcControl& control, const Notice&) {
    if (control.BoundGrid) return 0;
    return RtcRaiseEvent(control, RCN_SCROLLED);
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

LRESULT OnPrintBand(RtcControl& control, const Notice& notice) {
    if (Ask(control.Engine, WLM_ISPREVIEW)) CountPreviewPages(control);
    if (control.Gone()) return 0;
    const WORD event = notice.Code == WLN_PRINTHEADER ? RCN_PRINTHEADER : RCN_PRINTFOOTER;
    return RtcRaiseEvent(control, event, {control.PrintPage, control.PrintPageCount, control.CurrentRow});
}

LRESULT OnKeyDown(RtcControl& control, const Notice&) {
    const auto key = static_cast<UINT>(Ask(control.Engine, WLM_GETNOTIFYWPARAM) & 0xFFFF);
    const LPARAM bits = (IsKeyDown(VK_SHIFT) ? 1 : 0) | (IsKeyDown(VK_CONTROL) ? 2 : 0);
    // A non-zero answer claims the key: the engine skips it and the shortcuts do not run.
    const LRESULT answer = RtcRaiseEvent(control, RCN_KEY, {static_cast<LPARAM>(key), bits});
    if (answer != 0 || control.Gone()) return answer;
    RtcRunShortcut(control, key);
    return 0;
}

LRESULT OnRightButtonDown(RtcControl& control, const Notice&) {
    if (control.Options.Has(ControlFlag::PopMenu)) return RtcShowPopupMenu(control);
    ReleaseCapture();
    return RtcRaiseEvent(control, RCN_RBUTTONDOWN);
}

// The engine takes the focus back when it closes its preview, also when it closes it by itself.
LRESULT OnSetFocus(RtcControl& control, const Notice&) {
    RtcPreviewEnded(control);
    if (control.Gone()) return 0;
    return RtcRaiseEvent(control, RCN_SETFOCUS);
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
    {WLN_FIELDVALUE, OnFieldValue},
    {WLN_HSCROLLED, OnHScrolled},
    {WLN_KILLFOCUS, RaiseOnly<RCN_KILLFOCUS>},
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
    {WLN_LBUTTONUP, RaiseOnly<RCN_LBUTTONUP>},
    {WLN_MBUTTONUP, RaiseOnly<RCN_LBUTTONUP>},
    {WLN_RBUTTONUP, RaiseOnly<RCN_RBUTTONUP>},
    {WLN_MOUSEMOVE, RaiseOnly<RCN_MOUSEMOVE>},
    {WLN_PICTUREACTIVATE, RaiseOnly<RCN_PICTUREACTIVATED>},
    {WLN_MODIFIED, RaiseOnly<RCN_MODIFIED>},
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
