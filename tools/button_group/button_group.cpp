/*
 * Turns window messages into changes of a ButtonSet and tells the parent about clicks. A click by
 * mouse, space bar or mnemonic runs through BeginPress, which selects, and EndClick, which
 * notifies; AbandonPress takes the selection back instead. The press in progress is shared by all
 * of these paths and must be emptied before anything that may send messages back to the window.
 * The focused sub-button is tracked here, apart from the selection.
 */
#include "tools/button_group/button_group.h"

#include <optional>
#include <utility>

#include "base/gdi.h"
#include "base/user.h"
#include "base/window_instance.h"
#include "tools/button_group/button_set.h"

namespace {

constexpr int kFontHeight = -11;

// From the press of a sub-button, by mouse or key, to the end of the click.
struct Press {
    int Index = kNoButton;
    bool Outside = false;  // the pointer has left the cell, and the selection is taken back
};

ButtonOrder TabOrder() {
    return IsKeyDown(VK_SHIFT) ? ButtonOrder::Backward : ButtonOrder::Forward;
}

bool CoversWithEdges(const RECT& cell, POINT point) {
    // PtInRect would leave out the right and bottom edges, but the outline is drawn on them too.
    // With a cell from 2 to 50, x = 50 still counts as inside.
    return point.x >= cell.left && point.x <= cell.right && point.y >= cell.top && point.y <= cell.bottom;
}

// The class brush is a brush, or a system colour's index plus one.
COLORREF FaceColorOf(HWND window) {
    const ULONG_PTR background = GetClassLongPtrW(window, GCLP_HBRBACKGROUND);
    // COLOR_BTNFACE, for example, is 15 and is stored as 16, so one is taken off again. Values
    // above the last index are handles.
    if (background <= COLOR_MENUBAR + 1) return GetSysColor(static_cast<int>(background) - 1);
    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(background), sizeof brush, &brush);
    return brush.lbColor;
}

class Button3Group {
public:
    explicit Button3Group(HWND window) : window_(window), buttons_(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        const auto index = static_cast<i32>(wParam);
        switch (message) {
        case TBM_SETTEXT: SetText(index, reinterpret_cast<const wchar_t*>(lParam)); break;
        case TBM_SETIMAGE:
            // Only the handle is stored. Nothing is invalidated here, so the image shows with the
            // next painting of the cell.
            for (Button3Item& item : Addressed(index)) item.Image = reinterpret_cast<HBITMAP>(lParam);
            break;
        case TBM_GETVALUE: return buttons_.Value();
        case TBM_GETCHECK: return buttons_.IsOn(index);
        case TBM_SETCHECK:
            // Select works like a click and would flip a state that is already right, so it is
            // called only on a difference. The parent gets no notification.
            if (buttons_.IsOn(index) != (lParam != 0)) buttons_.Select(index);
            break;
        case TBM_RECREATE: Build(reinterpret_cast<const Button3Block*>(lParam)); break;
        // Taken from wParam itself, because index keeps only its lower 32 bits.
        case TBM_SETFONT: SetFont(reinterpret_cast<HFONT>(wParam)); break;
        case TBM_ENABLE: Enable(index, lParam != 0); break;
        default: return HandleStandard(message, wParam, lParam);
        }
        return 0;
    }

private:
    LRESULT HandleStandard(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CREATE: Create(*reinterpret_cast<const CREATESTRUCTW*>(lParam)); break;
        case WM_SIZE: Resize(); break;
        case WM_PAINT: Paint(); break;
        // Keeps the dialog manager from handling Tab and Escape, which is why OnKeyDown has to do
        // both itself.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
        case WM_SETFOCUS: MoveFocus(FocusOnArrival()); break;
        case WM_KILLFOCUS: LoseFocus(); break;
        case WM_KEYDOWN: OnKeyDown(wParam, HIWORD(lParam)); break;
        case WM_KEYUP:
            if (wParam == VK_SPACE && IsMomentary()) EndClick();
            break;
        case WM_SYSKEYUP: ClickMnemonic(wParam); return DefWindowProcW(window_, message, wParam, lParam);
        case WM_LBUTTONDOWN: OnMouseDown(MousePoint(lParam)); break;
        case WM_MOUSEMOVE:
            if (wParam & MK_LBUTTON) Track(MousePoint(lParam));
            break;
        case WM_LBUTTONUP: OnMouseUp(MousePoint(lParam)); break;
        // Also arrives from the ReleaseCapture in EndClick, but by then press_ is empty and
        // nothing happens.
        case WM_CAPTURECHANGED: AbandonPress(); break;
        default: return DefWindowProcW(window_, message, wParam, lParam);
        }
        return 0;
    }

    bool IsMomentary() const { return buttons_.GroupFlags().Has(BGF_PUSH); }

    void Create(const CREATESTRUCTW& creation) {
        Build(creation.style & BGS_EMPTY ? nullptr : static_cast<const Button3Block*>(creation.lpCreateParams));
    }

    // A null block gives an empty group.
    void Build(const Button3Block* block) {
        static constexpr Button3Block kEmpty;
        // Must come before Load: the press holds an index into the old sub-buttons, and undoing it
        // needs their saved states. The focus indices are dropped for the same reason.
        AbandonPress();
        focus_ = savedFocus_ = kNoButton;
        buttons_.Load(block ? *block : kEmpty);
        // Every rebuild returns to this font, even if TBM_SETFONT had set another.
        font_.Reset(HostShrCreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                                      L"Tahoma"));
    }

    void Resize() {
        if (buttons_.GroupFlags().Has(BGF_NOLAYOUT) || buttons_.Items().empty()) return;
        buttons_.LayOut();
        InvalidateRect(window_, nullptr, TRUE);
    }

    std::span<Button3Item> Addressed(int index) {
        if (index == kAllButtons) return buttons_.Items();
        Button3Item* item = buttons_.Find(index);
        // An unknown index gives an empty span, so the callers' loops do nothing and need no
        // check.
        return {item, item ? 1U : 0U};
    }

    void SetText(int index, const wchar_t* text) {
        for (Button3Item& item : Addressed(index)) item.Text = CopyButtonText(text);
        if (index == kAllButtons) InvalidateRect(window_, nullptr, TRUE);
        buttons_.Invalidate(index);
    }

    void SetFont(HFONT font) {
        // The font already held is not handed to Reset a second time; the repaint follows in
        // either case.
        if (font != font_.Get()) font_.Reset(font);
        RepaintNow(window_);
    }

    void Enable(int index, bool enabled) {
        Button3Item* item = buttons_.Find(index);
        if (!item || item->Enabled == enabled) return;
        item->Enabled = enabled;
        buttons_.Invalidate(index);
        // The focus must not stay on a disabled sub-button. With none enabled it becomes
        // kNoButton, though the window keeps the keyboard.
        if (!enabled && index == focus_) MoveFocus(buttons_.FirstEnabled(ButtonOrder::Forward));
        UpdateWindow(window_);
    }

    void Paint() {
        PAINTSTRUCT paint;
        const PaintingDC dc = BeginPainting(window_, paint);
        const GdiSelection font = SelectInto(dc.Get(), font_.Get());
        SetBkColor(dc.Get(), FaceColorOf(window_));
        for (const Button3Item& item : buttons_.Items()) DrawSubButton(dc.Get(), item, buttons_.GroupFlags());
        // Drawn after all the sub-buttons, since the focus frame lies outside its own cell, where
        // a neighbour drawn later would cover it.
        if (const Button3Item* item = buttons_.Find(focus_)) DrawSubButtonFocus(dc.Get(), *item, buttons_.GroupFlags());
    }

    void MoveFocus(int index) {
        // Both the old and the new place are repainted; kNoButton on either side is ignored.
        buttons_.Invalidate(std::exchange(focus_, index));
        buttons_.Invalidate(focus_);
    }

    // The key that brought the focus is still down, and tells from which side it came.
    int FocusOnArrival() {
        if (savedFocus_ == kNoButton && (IsKeyDown(VK_LEFT) || IsKeyDown(VK_DOWN))) {
            savedFocus_ = buttons_.FirstEnabled(ButtonOrder::Forward);
        }
        if (savedFocus_ == kNoButton && (IsKeyDown(VK_RIGHT) || IsKeyDown(VK_UP))) {
            savedFocus_ = buttons_.FirstEnabled(ButtonOrder::Backward);
        }
        // Tab overrides a remembered place and enters at the near end: the first enabled
        // sub-button, or with Shift the last.
        return IsKeyDown(VK_TAB) ? buttons_.FirstEnabled(TabOrder()) : savedFocus_;
    }

    void LoseFocus() {
        // The press goes first, while the window still has its state. Then the focus is remembered
        // before MoveFocus clears it.
        AbandonPress();
        savedFocus_ = focus_;
        MoveFocus(kNoButton);
    }

    void TabOnward() {
        if (focus_ == kNoButton) return;
        MoveFocus(buttons_.NextEnabled(focus_, TabOrder()));
        // Past the last enabled sub-button the focus leaves the group. As focus_ is already
        // kNoButton, LoseFocus remembers no place, and the next arrival starts afresh.
        if (focus_ != kNoButton) return;
        SetFocus(GetNextDlgTabItem(GetParent(window_), window_, TabOrder() == ButtonOrder::Backward));
    }

    void OnKeyDown(WPARAM key, WORD keyFlags) {
        if (key == VK_TAB) TabOnward();
        if (key == VK_ESCAPE) SendMessageW(GetParent(window_), WM_COMMAND, IDCANCEL, 0);
        // Repeats of a held key are ignored, or a toggle would flip with each one. A momentary
        // group stays pressed until WM_KEYUP; the others finish at once.
        if (key == VK_SPACE && !(keyFlags & KF_REPEAT)) {
            BeginPress(focus_);
            if (!IsMomentary()) EndClick();
        }
    }

    void ClickMnemonic(WPARAM key) {
        // Only for letters and digits is a key's code also its character.
        if (key < L'0' || key > L'Z') return;
        const int index = buttons_.IndexOfMnemonic(static_cast<wchar_t>(key));
        if (!buttons_.IsEnabled(index)) return;
        // Setting the focus runs FocusOnArrival, which may pick another sub-button, so MoveFocus
        // has to follow it.
        if (focus_ == kNoButton) SetFocus(window_);
        MoveFocus(index);
        BeginPress(index);
        EndClick();
    }

    void OnMouseDown(POINT pointer) {
        const int index = buttons_.IndexAt(pointer);
        if (!buttons_.IsEnabled(index)) return;
        // WM_SETFOCUS arrives during SetFocus and returns to the saved place, which is therefore
        // set to the pressed sub-button first.
        savedFocus_ = index;
        SetFocus(window_);
        SetCapture(window_);
        MoveFocus(index);
        // Begun last, because losing the focus or the capture abandons a press.
        BeginPress(index);
    }

    void Track(POINT pointer) {
        if (!press_) return;
        // Find cannot give null here: BeginPress takes only existing sub-buttons, and Build
        // abandons the press before it loads others.
        const bool outside = !CoversWithEdges(buttons_.Find(press_->Index)->Cell, pointer);
        // Acts only when the pointer crosses the edge. A toggle that was off goes on at the press,
        // off when the pointer leaves, and on again when it returns; moves in between change
        // nothing.
        if (std::exchange(press_->Outside, outside) == outside) return;
        if (outside) return buttons_.UndoSelection();
        buttons_.Select(press_->Index);
    }

    // The parent of a momentary group reads the value during the notification, so it is cleared only afterwards.
    void OnMouseUp(POINT pointer) {
        // The release point decides, even if no move to it was reported.
        Track(pointer);
        EndClick();
        if (IsMomentary()) buttons_.ClearValue();
    }

    void BeginPress(int index) {
        // A second press, such as the space bar during a mouse press, is ignored, so there is only
        // one selection to take back.
        if (press_ || !buttons_.IsEnabled(index)) return;
        press_ = Press{index};
        buttons_.Select(index);
    }

    void EndClick() {
        // Emptied before the capture is released, or the WM_CAPTURECHANGED that follows would undo
        // the selection just made.
        const std::optional<Press> press = std::exchange(press_, std::nullopt);
        if (GetCapture() == window_) ReleaseCapture();
        if (!press || press->Outside) return;
        if (IsMomentary()) buttons_.Turn(press->Index, false);
        // The final state is on the screen before the parent starts on what may be a long
        // reaction.
        UpdateWindow(window_);
        SendCommandToParent(window_, TBN_CLICKED);
    }

    void AbandonPress() {
        if (!press_) return;
        // If the pointer was already outside, Track has undone the selection. Marking the press as
        // outside makes EndClick clean up without notifying.
        if (!std::exchange(press_->Outside, true)) buttons_.UndoSelection();
        EndClick();
    }

    HWND window_;
    ButtonSet buttons_;
    UniqueFont font_;
    std::optional<Press> press_;
    int focus_ = kNoButton;
    int savedFocus_ = kNoButton;  // where the focus returns to
};

}  // namespace

LRESULT CALLBACK Button3WndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<Button3Group>(window, message, wParam, lParam);
}
