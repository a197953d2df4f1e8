/*
 * Registers the library's window classes for the process and removes them again. One table drives
 * both directions for the control and its tools, while the engine registers its own classes, last
 * on attach and first to go on detach.
 */
#include "host/startup.h"

#include <initializer_list>

#include "base/window_class.h"
#include "formats/rtf/converter_window.h"
#include "host/control/window_proc.h"
#include "include/window_classes.h"
#include "tools/button_group/button_group.h"
#include "tools/icon_bar/icon_bar.h"
#include "tools/ruler/ruler.h"
#include "tools/splitter.h"
#include "tools/status_line.h"
#include "tools/tab_bar/tab_bar.h"
#include "view/engine_classes.h"

namespace {

// Two words that the control leaves unused; the host may rely on their being there.
constexpr int kControlWindowWords = 2;

// Registered in this order, and unregistered in it too.
constexpr std::initializer_list<WindowClass> kWindowClasses = {
    {kControlClass, RTC_WndProc, CS_DBLCLKS, ClassCursor::Arrow, ClassBackground::LightGray, kControlWindowWords},
    {kConverterClass, RTFWndFn, 0, ClassCursor::None, ClassBackground::None},
    {kIconBarClass, WLIconBarWndFn, CS_DBLCLKS},
    {kRulerClass, RulerWndFn, CS_DBLCLKS},
    {kStatusClass, StatusWndFn},
    {kPaneClass, PaneWndFn, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ClassCursor::None, ClassBackground::White},
    {kButtonGroupClass, Button3WndFn},
    {kTabBarClass, TabWndFn},
};

// Carried from attach to detach, which gets no instance: a class is unregistered under the
// instance that registered it.
HINSTANCE classOwner = nullptr;

void RtcRegisterClasses(HINSTANCE instance) {
    // Results are not looked at, so one failed class does not keep the rest from being registered.
    for (const WindowClass& row : kWindowClasses) RegisterWindowClass(row, instance);
    classOwner = instance;
}

}  // namespace

void RtcDllAttach(HINSTANCE instance) {
    RtcRegisterClasses(instance);
    LoadSplitterResources();
    EngineRegisterClasses(instance);
}

void RtcDllDetach() {
    EngineUnregisterClasses();
    // UnregisterClassW fails while a window of the class still exists, and for a class that was
    // never registered it just returns FALSE.
    for (const WindowClass& row : kWindowClasses) UnregisterClassW(row.Name, classOwner);
    FreeSplitterResources();
}
