/*
 * Builds a small hidden dialog with a label, an edit control and a list box, and runs the dialog
 * helpers on it. The helpers find their controls by walking the dialog's children, so the cases
 * look at the window procedures, fonts and positions that the windows have afterwards.
 */
#include <doctest/doctest.h>

#include "base/user.h"
#include "core/dialog_items.h"

namespace {

constexpr int kEditId = 101;

UniqueWindow Popup(int x, int y, int width, int height) {
    return UniqueWindow(
        CreateWindowW(L"Static", nullptr, WS_POPUP, x, y, width, height, nullptr, nullptr, nullptr, nullptr));
}

// Members are initialised in the order they are declared, so Dialog must stay first: AddChild
// needs it as the parent. Label must stay the first child, because its font is the one the helper
// copies. The children are destroyed along with the dialog.
struct DialogFixture {
    HWND AddChild(const wchar_t* className, INT_PTR id) const {
        return CreateWindowW(className, nullptr, WS_CHILD, 0, 0, 50, 20, Dialog.Get(), reinterpret_cast<HMENU>(id),
                             nullptr, nullptr);
    }

    UniqueWindow Dialog = Popup(0, 0, 100, 60);
    HWND Label = AddChild(L"Static", 0);
    HWND Edit = AddChild(L"Edit", kEditId);
    HWND List = AddChild(L"ListBox", 0);
};

HFONT FontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

}  // namespace

TEST_CASE_FIXTURE(DialogFixture, "a measure comes back from its edit control rounded to two decimals") {
    DlgSetItemFixed(Dialog.Get(), kEditId, 8268);
    // The value is in thousandths: 8268 is written as 8.27 and read back as 8270.
    CHECK(DlgGetItemFixed(Dialog.Get(), kEditId) == 8270);
}

TEST_CASE_FIXTURE(DialogFixture, "input controls get the first child's font at normal weight") {
    // No font has been set on the label yet, so there is nothing to derive one from and the result
    // is empty.
    CHECK_FALSE(DlgSetChildFontsNormal(Dialog.Get()));

    LOGFONTW description{};
    description.lfHeight = -17;
    description.lfWeight = FW_BOLD;
    const UniqueFont bold(CreateFontIndirectW(&description));
    SendMessageW(Label, WM_SETFONT, reinterpret_cast<WPARAM>(bold.Get()), FALSE);
    // The caller owns the new font and has to keep it for as long as the controls use it. The
    // label keeps its bold one.
    const UniqueFont normal = DlgSetChildFontsNormal(Dialog.Get());
    REQUIRE(GetObjectW(normal.Get(), sizeof description, &description));
    CHECK((description.lfHeight == -17 && description.lfWeight == FW_NORMAL));
    CHECK((FontOf(Label) == bold.Get() && FontOf(Edit) == normal.Get() && FontOf(List) == normal.Get()));
}

TEST_CASE_FIXTURE(DialogFixture, "only edit controls are subclassed") {
    const LONG_PTR editProcedure = GetWindowLongPtrW(Edit, GWLP_WNDPROC);
    const LONG_PTR listProcedure = GetWindowLongPtrW(List, GWLP_WNDPROC);
    CHECK(reinterpret_cast<LONG_PTR>(DlgSubclassEdits(Dialog.Get(), DefWindowProcW)) == editProcedure);
    // SetWindowLongPtrW returns the value it replaces, so this line puts the old procedure back
    // and at the same time shows that another one was installed.
    CHECK(SetWindowLongPtrW(Edit, GWLP_WNDPROC, editProcedure) != editProcedure);
    CHECK(GetWindowLongPtrW(List, GWLP_WNDPROC) == listProcedure);
}

TEST_CASE_FIXTURE(DialogFixture, "a dialog is centred on its owner or the screen, and never starts off the screen") {
    const auto cornerOn = [&](HWND owner) {
        DlgCenterOnOwner(owner, Dialog.Get());
        RECT frame{};
        GetWindowRect(Dialog.Get(), &frame);
        return std::pair<int, int>(frame.left, frame.top);
    };
    // The owner's centre is (350, 200); less half of 100 x 60 that is (300, 170). The small owner
    // below would give (-40, -20), which is moved to the corner of the screen.
    CHECK(cornerOn(Popup(200, 100, 300, 200).Get()) == std::pair(300, 170));
    CHECK(cornerOn(Popup(0, 0, 20, 20).Get()) == std::pair(0, 0));
    CHECK(cornerOn(nullptr).first == (GetSystemMetrics(SM_CXSCREEN) - 100) / 2);
    // The popup was created without WS_VISIBLE, so centring is also what shows it.
    CHECK(IsWindowVisible(Dialog.Get()));
}
