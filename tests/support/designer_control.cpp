/*
 * Creates the control under test in a pane inside the designer's window and takes it down again.
 * The constructor fills the creation block, lets the test adjust it, loads the library and then
 * creates the window from the block. Block and context are members because the control is given
 * pointers to them.
 */
#include "tests/support/designer_control.h"

#include <doctest/doctest.h>

#include "base/module.h"
#include "include/control_ids.h"
#include "include/window_classes.h"
#include "standin/designer/testing.h"
#include "tests/support/library.h"

namespace {

constexpr wchar_t kPaneClass[] = L"WordloomTestDesignerPane";
constexpr RECT kPaneBounds{10, 10, 410, 310};
constexpr u16 kInches = 1000;

HWND CreatePane(HWND designer) {
    const WNDCLASSW description{
        .lpfnWndProc = DefWindowProcW,
        .hInstance = ThisModule(),
        .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
        .lpszClassName = kPaneClass,
    };
    // For a second pane this fails, as the class is there already, and the window is created from
    // the existing one.
    RegisterClassW(&description);
    return CreateWindowExW(0, kPaneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kPaneBounds.left,
                           kPaneBounds.top, kPaneBounds.right - kPaneBounds.left, kPaneBounds.bottom - kPaneBounds.top,
                           designer, nullptr, ThisModule(), nullptr);
}

}  // namespace

// Members are initialised in the order of their declaration: the designer's window before the pane
// placed in it, and `caption_` before `context_`, which points into its text.
DesignerControl::DesignerControl(const DesignerRecord& record, const std::function<void(RtcCreateBlock&)>& adjust)
    : caption_(record.Caption),
      context_{record.Handle, caption_.c_str(), record.HelpContext, record.NoValidationPage ? 1U : 0U},
      pane_(CreatePane(Designer.Handle())) {
    REQUIRE(pane_);
    // Loaded for as long as the test runs, so that what the designer recorded outlives the control that unloads it.
    DesignerStandin();
    Block = Object.CreationBlock();
    Block.Unit = kInches;
    Block.Designer = &context_;
    // Comes after the defaults, so a test can replace any of them, the designer's record included.
    if (adjust) adjust(Block);
    LibraryModule();  // loading it registers the class
    Object.Window = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    kPaneBounds.right - kPaneBounds.left, kPaneBounds.bottom - kPaneBounds.top, pane_,
                                    nullptr, GetModuleHandleW(nullptr), &Block);
    REQUIRE(Object.Window);
}

// The control goes before the record it was given.
DesignerControl::~DesignerControl() {
    // The test may have destroyed the window itself.
    if (IsWindow(Object.Window)) DestroyWindow(Object.Window);
}

HWND DesignerControl::Engine() const {
    return GetDlgItem(Object.Window, IDC_ENGINE);
}
