/*
 * Runs a ruler window whose markers stand for tab stops and indents. TabWndFn routes messages to a
 * TabBar, where Handle, HandleSetting and HandleStandard each take what they know and pass the
 * rest on, ending at DefWindowProcW. The strip holds the markers, the scale and the scroll offset;
 * the editor is built on that strip, so changes made through either concern the same markers.
 */
#include "tools/tab_bar/tab_bar.h"

#include <limits>

#include "base/user.h"
#include "base/window_instance.h"
#include "tools/tab_bar/marker_editor.h"

namespace {

// Cuts the argument to its low 32 bits as a signed number, then clamps it: 0xFFFFFFFF gives -1,
// and 300,000,000 gives 268,435,456.
int PixelsFrom(LPARAM argument) {
    return TabScale::Bounded(static_cast<i32>(argument));
}

class TabBar {
public:
    explicit TabBar(HWND window)
        : strip_{.Window = window, .Scale = {.PixelsPerInch = GetDeviceCaps(ClientDC(window).Get(), LOGPIXELSX)}} {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case TAM_CLEARLEFTINDENT:
        case TAM_1026: ClearIndent(TabKind::LeftIndent); break;
        case TAM_CLEARRIGHTINDENT: ClearIndent(TabKind::RightIndent); break;
        case TAM_1033:
        case TAM_SETLEFTINDENT: SetIndent(TabKind::LeftIndent, PixelsFrom(lParam)); break;
        case TAM_SETRIGHTINDENT: SetIndent(TabKind::RightIndent, PixelsFrom(lParam)); break;
        case TAM_GETLEFTINDENT: return Reply(Indent(TabKind::LeftIndent));
        case TAM_GETRIGHTINDENT: return Reply(Indent(TabKind::RightIndent));
        case TAM_GETFIRSTINDENT: return Reply(Indent(TabKind::FirstLineIndent));
        case TAM_ADDTAB:
            BeginChange();
            // With 1 the new tab replaces the present ones; any other value adds it to them.
            if (wParam == 1) strip_.Markers.RemoveTabs();
            editor_.AddTab(PixelsFrom(lParam));
            break;
        case TAM_LOADTABS:
            BeginChange();
            // Unlike TAM_ADDTAB, this empties the whole list, indents included. With a null block
            // nothing is loaded afterwards, so 1 and null just clear the bar.
            if (wParam == 1) strip_.Markers = {};
            if (lParam) Load(*reinterpret_cast<const ParaTabBlock*>(lParam));
            break;
        case TAM_GETCURRENT: return Reply(editor_.Current());
        case TAM_SETCURRENT:
            if (lParam) editor_.SetCurrentValues(*reinterpret_cast<const TabBarValues*>(lParam));
            break;
        case TAM_GETLASTPOS: return editor_.LastPosition();
        default: return HandleSetting(message, wParam, lParam);
        }
        return 0;
    }

private:
    LRESULT HandleSetting(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case TAM_SETOFFSET:
            strip_.LeftOffset = PixelsFrom(lParam);
            if (wParam) strip_.Invalidate();
            break;
        case TAM_SCROLL: Scroll(PixelsFrom(wParam)); break;
        case TAM_GETSCROLL: return strip_.ScrollOffset;
        case TAM_SETUNIT: SetUnit(static_cast<i32>(wParam)); break;
        case TAM_GETTABTYPE: return static_cast<LRESULT>(editor_.CurrentKind());
        case TAM_SETTABTYPE:
            // Only the low byte counts, and a kind outside the marker kinds leaves the current
            // choice as it was.
            if (LOBYTE(wParam) < kMarkerKinds) editor_.SetNewKind(TabKind{LOBYTE(wParam)});
            break;
        case TAM_GETVALUE: return strip_.DefaultTab;
        case TAM_SETVALUE: strip_.DefaultTab = LOWORD(wParam); break;
        case TAM_1074: break;
        default: return HandleStandard(message, wParam, lParam);
        }
        return 0;
    }

    LRESULT HandleStandard(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_PAINT: strip_.Paint(); break;
        case WM_LBUTTONDOWN: editor_.Press(MousePoint(lParam), Placement::Snapped); break;
        case WM_RBUTTONDOWN: editor_.Press(MousePoint(lParam), Placement::Free); break;
        case WM_MOUSEMOVE: editor_.Move(MousePoint(lParam)); break;
        case WM_LBUTTONUP: editor_.Release(MousePoint(lParam), Placement::Snapped); break;
        case WM_RBUTTONUP: editor_.Release(MousePoint(lParam), Placement::Free); break;
        case WM_CAPTURECHANGED: editor_.EndDrag(); break;
        default: return DefWindowProcW(strip_.Window, message, wParam, lParam);
        }
        return 0;
    }

    // The answer is an address, so the values must outlive the call and are kept in the member.
    // The next query overwrites them; a caller reads them before asking again.
    LRESULT Reply(const TabBarReply& reply) {
        reply_ = reply;
        return reinterpret_cast<LRESULT>(&reply_);
    }

    TabBarReply Indent(TabKind kind) const {
        const Marker* marker = strip_.Markers.OfKind(kind);
        return marker ? TabBarReply{strip_.Scale.ToUnits(marker->Left), marker->Value} : TabBarReply{};
    }

    // A drag in progress ends before the markers change under it.
    void BeginChange() {
        editor_.EndDrag();
        strip_.Invalidate();
    }

    void SetIndent(TabKind kind, int x) {
        BeginChange();
        // The given x is where the marker's hotspot belongs, so the offset comes off: x 100 with
        // an offset of 4 is stored as 96.
        editor_.SetMarker({kind, x - HotspotOffset(kind)});
    }

    // Empties the kind's fixed slot and the slot paired with it, so the two go together.
    void ClearIndent(TabKind kind) {
        BeginChange();
        const MarkerSlot slot = MarkerList::FixedSlotOf(kind);
        strip_.Markers.Remove(slot);
        strip_.Markers.Remove(MarkerList::CompanionOf(slot));
    }

    void Load(const ParaTabBlock& block) {
        for (const TabStop& stop : std::span(block.Stops, block.Count)) {
            // An unknown kind is skipped before its hotspot is looked up; the stops after it still
            // load.
            if (static_cast<int>(stop.Kind) >= kMarkerKinds) continue;
            // At 96 pixels per inch and 2540 units per inch, a stop at 1270 units lands on pixel
            // 48, less the hotspot offset.
            editor_.SetMarker({stop.Kind, strip_.Scale.ToPixels(stop.Units) - HotspotOffset(stop.Kind), stop.Pixels});
        }
    }

    void Scroll(int delta) {
        // A positive delta moves the picture right and so lowers the offset: 50 with a delta of 20
        // becomes 30. The offset is stored first because UpdateWindow has the uncovered part
        // painted before it returns.
        strip_.ScrollOffset = TabScale::Bounded(strip_.ScrollOffset - delta);
        ScrollWindow(strip_.Window, delta, 0, nullptr, nullptr);
        UpdateWindow(strip_.Window);
    }

    // The default-tab interval keeps its length.
    void SetUnit(int unit) {
        // Zero must not get through, since the scale divides by this number.
        if (unit < 1 || unit > std::numeric_limits<u16>::max()) return;
        // Worked out in 64 bits and before UnitsPerInch changes, as the old unit is the divisor.
        // Going from 2540 to 1000 units per inch, an interval of 1270 becomes 500, half an inch
        // both times.
        const i64 tenfold = i64{strip_.DefaultTab} * unit * 10;
        strip_.DefaultTab = static_cast<u16>((tenfold + 5) / (strip_.Scale.UnitsPerInch * 10));
        strip_.Scale.UnitsPerInch = unit;
    }

    // Declared ahead of the editor, which is initialized from it; members are built in the order
    // of declaration.
    MarkerStrip strip_;
    MarkerEditor editor_{strip_};
    TabBarReply reply_;
};

}  // namespace

LRESULT CALLBACK TabWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<TabBar>(window, message, wParam, lParam);
}
