#include "host/startup.h"

#include <initializer_list>

#include "formats/rtf/converter_window.h"
#include "include/window_classes.h"
#include "tools/button_group/button_group.h"
#include "tools/icon_bar/icon_bar.h"
#include "tools/ruler/ruler.h"
#include "tools/splitter.h"
#include "tools/status_line.h"
#include "tools/tab_bar/tab_bar.h"

namespace {

enum class ClassCursor { None, Arrow };
enum class ClassBackground { None, ButtonFace, LightGray, White };

struct WindowClass {
    const wchar_t* Name;
    WNDPROC Procedure;
    UINT Style = 0;
    ClassCursor Cursor = ClassCursor::Arrow;
    ClassBackground Background = ClassBackground::ButtonFace;
    int WindowWords = 1;
};

// Registered in this order, and unregistered in it too.
constexpr std::initializer_list<WindowClass> kWindowClasses = {
    {kConverterClass, RTFWndFn, 0, ClassCursor::None, ClassBackground::None},
    {kIconBarClass, WLIconBarWndFn, CS_DBLCLKS},
    {kRulerClass, RulerWndFn, CS_DBLCLKS},
    {kStatusClass, StatusWndFn},
    {kPaneClass, PaneWndFn, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ClassCursor::None, ClassBackground::White},
    {kButtonGroupClass, Button3WndFn},
    {kTabBarClass, TabWndFn},
};

HINSTANCE classOwner = nullptr;

HBRUSH BrushOf(ClassBackground background) {
    switch (background) {
    case ClassBackground::ButtonFace: return reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    case ClassBackground::LightGray: return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    case ClassBackground::White: return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case ClassBackground::None: break;
    }
    return nullptr;
}

void Register(const WindowClass& row, HINSTANCE instance) {
    const WNDCLASSW description{
        .style = CS_GLOBALCLASS | row.Style,
        .lpfnWndProc = row.Procedure,
        .cbWndExtra = row.WindowWords * static_cast<int>(sizeof(LONG_PTR)),
        .hInstance = instance,
        .hCursor = row.Cursor == ClassCursor::Arrow ? LoadCursorW(nullptr, IDC_ARROW) : nullptr,
        .hbrBackground = BrushOf(row.Background),
        .lpszClassName = row.Name,
    };
    RegisterClassW(&description);
}

void RtcRegisterClasses(HINSTANCE instance) {
    for (const WindowClass& row : kWindowClasses) Register(row, instance);
    classOwner = instance;
}

}  // namespace

void RtcDllAttach(HINSTANCE instance) {
    RtcRegisterClasses(instance);
    LoadSplitterResources();
}

void RtcDllDetach() {
    for (const WindowClass& row : kWindowClasses) UnregisterClassW(row.Name, classOwner);
    FreeSplitterResources();
}
