// Sends the engine window's notifications to its parent, holding back the format notifications while redraw is off
// or a caret key is being handled, and sending them once when holding ends.
#include "view/notify.h"

#include <algorithm>

#include "base/text.h"
#include "base/user.h"
#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/para_tab_block.h"

namespace {

// A code that is held while notifications are held, and the bit that owes it meanwhile.
struct HeldCode {
    WORD Code;
    Flags<ModeFlag> Owed;
};

constexpr HeldCode kHeldCodes[] = {
    {WLN_PARACHANGED, ModeFlag::OweParagraph},
    {WLN_SPACINGCHANGED, ModeFlag::OweSpacing},
    {WLN_CHARFORMATCHANGED, ModeFlag::OweCharFormat},
    {WLN_FONTINFOCHANGED, ModeFlag::OweFontInfo},
    {WLN_FONTCHANGED, ModeFlag::OweFont},
};

// Never sent: the code once told of something that no longer happens.
constexpr WORD kSuppressedCode = 38;

bool IsBetween(WORD code, WORD first, WORD last) {
    return code >= first && code <= last;
}

// Key, mouse and document-changed notifications, sent only with WLS_INPUTNOTIFY.
bool NeedsInputStyle(WORD code) {
    return IsBetween(code, WLN_KEYDOWN, WLN_SYSCHAR) || IsBetween(code, WLN_LBUTTONDOWN, WLN_HOTSPOTUP) ||
           code == WLN_MODIFIED;
}

// The first value and the message's lParam of the input and focus notifications.
bool CarriesMessage(WORD code) {
    return NeedsInputStyle(code) || code == WLN_KILLFOCUS || code == WLN_SETFOCUS;
}

template <typename Field>
Field As(LPARAM value) {
    return static_cast<Field>(value);
}

void StoreScrollValues(NotifyArea& area, WORD code, const NotifyValues& values) {
    switch (code) {
    case WLN_HSCROLLED:
        area.HPos = As<u16>(values.First);
        area.HWidth = As<u16>(values.Second);
        area.HDelta = As<i16>(values.Third);
        break;
    case WLN_HSCROLLPOS: area.HPos = As<u16>(values.First); break;
    case WLN_HSCROLLRANGE: area.HRange = As<u16>(values.First); break;
    case WLN_VSCROLLRANGE: area.VRange = As<u16>(values.First); break;
    case WLN_VSCROLLPOS: area.VPos = As<u16>(values.First); break;
    case WLN_AREASCROLLED:
        area.VPos = As<u16>(values.First);
        area.VPos2 = As<u16>(values.Second);
        area.ScrollDelta = As<i16>(values.Third);
        break;
    default: break;
    }
}

void StoreDataValues(NotifyArea& area, WORD code, const NotifyValues& values) {
    switch (code) {
    case WLN_LOWRESOURCES: area.WParam = As<u16>(values.First); break;
    case WLN_FIELDSTORED:
    case WLN_FIELDVALUE: area.Handle = values.First; break;
    case WLN_FIELDWIDTHSET: area.FieldValue = As<u16>(values.First); break;
    case WLN_RULERTABS: area.Tabs = values.First; break;
    case WLN_STATUSTEXT: area.TextLen = As<u16>(values.First); break;
    case WLN_PRINTRUNTEXT:
        area.Type = As<i16>(values.First);
        area.Handle = values.Second;
        area.TextLen = As<u16>(values.Third);
        area.Extra = As<u16>(values.Fourth);
        break;
    case WLN_PAGINATERUNTEXT:
    case WLN_PAGINATERUNQUERY:
        area.Handle = values.First;
        area.TextLen = As<u16>(values.Second);
        area.CallerValue = As<u32>(values.Third);
        area.Zero = 0;
        break;
    case WLN_PAGECOUNT:
    case WLN_PAGECOUNTCHANGED: area.PageCount = As<u16>(values.First); break;
    default: break;
    }
}

// Codes below WLN_LOWRESOURCES and above WLN_MODIFIED leave nothing behind.
void StoreValues(NotifyArea& area, WORD code, const NotifyValues& values) {
    if (CarriesMessage(code)) {
        area.WParam = As<u16>(values.First);
        area.LParam = As<u32>(values.Second);
        return;
    }
    StoreScrollValues(area, code, values);
    StoreDataValues(area, code, values);
}

// While notifications are held a format code is owed instead of sent. True when it was.
bool HoldBack(EngineView& view, WORD code) {
    if (!view.StateFlags.Has(StateFlag::NotifyHeld)) return false;
    if (code == WLN_RULERTABS) {
        view.StateFlags.Set(StateFlag::TabsOwed);
        return true;
    }
    const auto* held = std::ranges::find(kHeldCodes, code, &HeldCode::Code);
    if (held == std::end(kHeldCodes)) return false;
    view.ModeFlags.Set(held->Owed);
    return true;
}

LRESULT Send(HWND window, WORD code) {
    return SendCommandToParent(window, code);
}

// Sends the code when its bit is owed, clearing the bits first, so that a notification that comes back into the
// window does not send it twice. False once the window is gone.
bool SendOwed(Engine& engine, Flags<ModeFlag> owed, WORD code, Flags<ModeFlag> cleared) {
    if (!engine.View.ModeFlags.HasAny(owed)) return true;
    engine.View.ModeFlags.Clear(cleared);
    Send(engine.Window, code);
    return !EngineGone(engine);
}

}  // namespace

void NotifyFromHeap(HWND owner, WORD code) {
    SendCommandToParent(owner, code);
}

LRESULT NotifyParent(Engine& engine, WORD code, NotifyValues values) {
    EngineView& view = engine.View;
    StoreValues(view.Notify, code, values);
    if (code == kSuppressedCode || HoldBack(view, code)) return 0;
    if (NeedsInputStyle(code) && !view.OptionFlags.Has(OptionFlag::InputNotify)) return 0;
    if (code == WLN_STATUSCHANGED) view.OptionFlags.Set(OptionFlag::StatusPending);
    return Send(engine.Window, code);
}

// The block is the parent's to read during the notification only; afterwards its getter answers null.
void NotifyRulerTabs(Engine& engine) {
    EngineView& view = engine.View;
    if (HoldBack(view, WLN_RULERTABS)) return;
    const LineRef line = CaretLineOf(engine);
    const UniqueGlobal block = line ? ParaBuildTabBlock(engine, *line) : UniqueGlobal();
    const GlobalView<u8> tabs(block.Get());
    if (!tabs) return;
    NotifyParent(engine, WLN_RULERTABS, {.First = reinterpret_cast<LPARAM>(tabs.Span().data())});
    view.Notify.Tabs = 0;
}

LRESULT NotifyStatusText(Engine& engine, std::wstring_view text) {
    const size_t length = CopyTruncated(engine.View.NotifyText, text);
    return NotifyParent(engine, WLN_STATUSTEXT, {.First = static_cast<LPARAM>(length)});
}

void ViewFlushNotifications(Engine& engine) {
    EngineView& view = engine.View;
    view.StateFlags.Clear(StateFlag::NotifyHeld);
    if (view.StateFlags.Has(StateFlag::TabsOwed)) {
        view.StateFlags.Clear(StateFlag::TabsOwed);
        NotifyRulerTabs(engine);
        if (EngineGone(engine)) return;
    }
    const bool sent =
        SendOwed(engine, ModeFlag::OweCharFormat, WLN_CHARFORMATCHANGED, ModeFlag::OweCharFormat) &&
        SendOwed(engine, ModeFlag::OweParagraph, WLN_PARACHANGED, ModeFlag::OweParagraph) &&
        SendOwed(engine, ModeFlag::OweSpacing, WLN_SPACINGCHANGED, ModeFlag::OweSpacing) &&
        SendOwed(engine, ModeFlag::OweFontInfo, WLN_FONTINFOCHANGED, {ModeFlag::OweFontInfo, ModeFlag::OweFont}) &&
        SendOwed(engine, ModeFlag::OweFont, WLN_FONTCHANGED, ModeFlag::OweFont);
    if (!sent || !view.OptionFlags.Has(OptionFlag::StatusPending) || view.TypeAheadCount != 0) return;
    view.OptionFlags.Clear(OptionFlag::StatusPending);
    Send(engine.Window, WLN_FLUSHED);
}

// A document without a window, as the linked tests make one, has none that could go.
bool EngineGone(const Engine& engine) {
    return engine.Window && !IsWindow(engine.Window);
}

void NotifyDetachedParent(HWND parent, int controlId, HWND window, WORD code) {
    if (!IsWindow(parent)) return;
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(controlId, code), reinterpret_cast<LPARAM>(window));
}
