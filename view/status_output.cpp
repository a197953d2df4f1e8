// The caret's position and the progress of long operations, drawn into the panes of the status window, or handed to
// the parent as notifications when there is none.
#include <cwchar>
#include <span>

#include "base/gdi.h"
#include "base/module.h"
#include "base/text.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/background.h"

namespace {

// Null when there is no status window, no pane table, or the pane is hidden, so callers need a
// single test before they draw. The pointer leads into the view's own table, so a later change of
// the pane's bounds shows through it.
const StatusPaneRec* ShownPane(const EngineView& view, StatusPane which) {
    if (!view.StatusWindow || !view.Panes) return nullptr;
    const StatusPaneRec& pane = (*view.Panes)[which];
    return pane.Hidden ? nullptr : &pane;
}

// The brush belongs to the window class, so it is only borrowed here and must not be deleted.
HBRUSH StatusBrush(HWND status) {
    return reinterpret_cast<HBRUSH>(GetClassLongPtrW(status, GCLP_HBRBACKGROUND));
}

// Text drawn opaque fills its rectangle with the DC's background colour, which has to match the
// class brush that erases the rest of the window.
COLORREF StatusBackground(HWND status) {
    return ColorOfBrush(StatusBrush(status));
}

// Opaque in the pane's background, clipped to the pane, from its left edge or from x.
void DrawInPane(HDC dc, const StatusPaneRec& pane, int x, std::wstring_view text) {
    // The font stays selected only until the function returns; the DC itself belongs to the
    // caller.
    const GdiSelection font = SelectInto(dc, pane.Font);
    ExtTextOutW(dc, x, pane.Bounds.top, ETO_OPAQUE | ETO_CLIPPED, &pane.Bounds, text.data(),
                static_cast<UINT>(text.size()), nullptr);
}

// The value is an unsigned long because each format reads it with %lu; a narrower page, line or
// column number is widened when the table is filled.
struct PositionField {
    StatusPane Pane;
    const wchar_t* Format;
    unsigned long Value;
};

void DrawPosition(const EngineView& view) {
    const WindowDC dc = ClientDC(view.StatusWindow);
    SetBkColor(dc.Get(), StatusBackground(view.StatusWindow));
    const PositionField fields[] = {
        {StatusPane::Page, L"%-5lu", view.CaretPage},
        {StatusPane::Line, L"%-7lu", view.CaretLine},
        {StatusPane::Column, L"%-4lu", view.CaretColumn},
    };
    // A hidden pane is skipped on its own, and the others are still drawn.
    for (const PositionField& field : fields) {
        const StatusPaneRec* pane = ShownPane(view, field.Pane);
        if (!pane) continue;
        wchar_t text[16];
        const int length = std::swprintf(text, std::size(text), field.Format, field.Value);
        // swprintf answers a negative number on failure, which would become a huge size_t; at 0
        // the pane is just cleared.
        DrawInPane(dc.Get(), *pane, pane->Bounds.left, {text, static_cast<size_t>(std::max(length, 0))});
    }
}

// The view that is returned points into the caller's buffer and lives no longer than it. A label
// that is too long is cut to the buffer, and an id that cannot be loaded gives an empty text.
std::wstring_view LoadLabel(UINT id, std::span<wchar_t> buffer) {
    const int length = LoadStringW(ThisModule(), id, buffer.data(), static_cast<int>(buffer.size()));
    return {buffer.data(), static_cast<size_t>(std::max(length, 0))};
}

}  // namespace

void StatusShowPosition(Engine& engine) {
    const EngineView& view = engine.View;
    // With Redraw off nothing is shown or notified, unless there is a preview window.
    if (!view.StateFlags.Has(StateFlag::Redraw) && !view.PreviewWindow) return;
    if (view.StatusWindow) {
        DrawPosition(view);
    } else {
        NotifyParent(engine, WLN_STATUSCHANGED);
    }
}

// Comes before StatusShowProgress and StatusEndProgress, which rely on what it leaves in
// `progress`: the DC with its font and background colour, the place of the number, and the pane's
// old left edge. With the pane hidden the DC stays unset, and the other two take that as a sign to
// do nothing.
void StatusBeginProgress(Engine& engine, ProgressInfo& progress, UINT label) {
    EngineView& view = engine.View;
    if (!view.StatusWindow) {
        // The parent gets label and number as one text each time, so the label is kept for the
        // later calls.
        LoadLabel(label, progress.FallbackLabel);
        StatusShowProgress(engine, progress, 0);
        return;
    }
    const std::wstring_view text = LoadLabel(label, progress.Label);
    const StatusPaneRec* pane = ShownPane(view, StatusPane::Message);
    if (!pane) return;
    progress.Dc = ClientDC(view.StatusWindow);
    const HDC dc = progress.Dc.Get();
    SIZE extent{};
    // Selected before measuring, since the width depends on the font, and kept selected because
    // StatusShowProgress draws the number without choosing a font.
    progress.Font = SelectInto(dc, pane->Font);
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    progress.X = static_cast<i16>(pane->Bounds.left + extent.cx);
    SetBkColor(dc, StatusBackground(view.StatusWindow));
    ExtTextOutW(dc, pane->Bounds.left, pane->Bounds.top, ETO_OPAQUE | ETO_CLIPPED, &pane->Bounds, text.data(),
                static_cast<UINT>(text.size()), nullptr);
    // The old edge is saved before the pane is narrowed to what lies right of the label, so that
    // redrawing the number leaves the label standing. With the pane at 4 and a label 60 wide, X
    // and the new left edge are 64, and PaneLeft keeps 4.
    progress.PaneLeft = static_cast<i16>(pane->Bounds.left);
    (*view.Panes)[StatusPane::Message].Bounds.left = progress.X;
}

void StatusShowProgress(Engine& engine, ProgressInfo& progress, unsigned percent) {
    const EngineView& view = engine.View;
    // Room for the whole label and the number; the status text takes what fits.
    wchar_t text[2 * kNotifyTextCapacity];
    if (!view.StatusWindow) {
        // Nothing is put between label and number, so a label that wants a blank there must end in
        // one: "Saving " and 40 give "Saving 40%".
        const int length = std::swprintf(text, std::size(text), L"%ls%u%%", progress.FallbackLabel.data(), percent);
        NotifyStatusText(engine, {text, static_cast<size_t>(std::max(length, 0))});
        return;
    }
    const StatusPaneRec* pane = ShownPane(view, StatusPane::Message);
    if (!pane || !progress.Dc) return;
    const int length = std::swprintf(text, std::size(text), L"%u%%", percent);
    // The bounds begin at X by now, so the opaque fill wipes the previous number only.
    ExtTextOutW(progress.Dc.Get(), progress.X, pane->Bounds.top, ETO_OPAQUE | ETO_CLIPPED, &pane->Bounds, text,
                static_cast<UINT>(std::max(length, 0)), nullptr);
}

void StatusEndProgress(Engine& engine, ProgressInfo& progress) {
    const EngineView& view = engine.View;
    if (!view.StatusWindow) {
        NotifyStatusText(engine, {});
        return;
    }
    const StatusPaneRec* pane = ShownPane(view, StatusPane::Message);
    if (!pane || !progress.Dc) return;
    RECT& bounds = (*view.Panes)[StatusPane::Message].Bounds;
    // Widened again before the fill, so that the label is erased together with the number.
    bounds.left = progress.PaneLeft;
    FillRect(progress.Dc.Get(), &bounds, StatusBrush(view.StatusWindow));
    // The font selection is given up while the DC it was made in is still held.
    progress.Font.Reset();
    progress.Dc.Reset();
}

// Without a status window the text is dropped, with no notification to the parent. While progress
// is shown the pane's left edge lies after the label, and the message is drawn from there.
void StatusShowMessage(Engine& engine, std::wstring_view text) {
    const EngineView& view = engine.View;
    const StatusPaneRec* pane = ShownPane(view, StatusPane::Message);
    if (!pane) return;
    const WindowDC dc = ClientDC(view.StatusWindow);
    SetBkColor(dc.Get(), StatusBackground(view.StatusWindow));
    DrawInPane(dc.Get(), *pane, pane->Bounds.left, text);
}
