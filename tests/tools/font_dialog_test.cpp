/*
 * Drives the exported font dialog from the inside and checks what it leaves in the caller's block.
 * The fixture fills a block with a known format, starts a timer and opens the modal dialog; the
 * dialog's own message loop then fires the timer, whose script works the controls and presses the
 * closing button. Changes reach the block while the dialog is still open, so tests read it both
 * within the script and after the call returns. The last test calls the exports directly with null
 * blocks.
 */
#include "tools/dialogs/font_dialog.h"

#include <functional>

#include "base/text.h"
#include "resources/font_ids.h"
#include "tests/support/library.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/printers.h"
#include "tests/tools/combo_input.h"

namespace {

// Sizes are in quarter points, so 48 is 12 points, which at 96 dots per inch is the height of 16
// pixels set beside it.
struct FontChoice {
    FontChoice() {
        Block.Format.Size = 48;
        Block.Format.Font.lfHeight = -16;
        Block.Format.Font.lfItalic = TRUE;
        Block.Format.Color = RGB(255, 0, 0);
        CopyTruncated(Block.Format.Font.lfFaceName, L"Tahoma");
        Block.ShowScreenFonts = TRUE;
    }

    // Acts in the open dialog, then presses a button.
    INT_PTR Run(int button, const std::function<void()>& actions) {
        // Capturing by reference is sound here because the dialog call below does not return
        // before the script has pressed the button.
        script_ = [&] {
            Dialog = FindWindowW(nullptr, L"Replace Font");
            actions();
            Press(button);
        };
        // A timer without a window posts to this thread's queue, so it must be set before the call
        // that blocks; the dialog's loop dispatches it.
        SetTimer(nullptr, 0, 0, RunScript);
        return LibraryExport<decltype(FontDialogBox)>("FontDialogBox")(nullptr, &Block);
    }

    // A timer procedure gets no pointer of the caller's, hence the static script. The timer is
    // killed first, or it could fire again while the script's actions pump messages.
    static void CALLBACK RunScript(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        script_();
    }
    static inline std::function<void()> script_;

    HWND Item(int id) const { return GetDlgItem(Dialog, id); }
    void Press(int id) const { SendMessageW(Dialog, WM_COMMAND, static_cast<WPARAM>(id), 0); }
    std::wstring Face() const { return std::wstring(TextIn(Block.Format.Font.lfFaceName)); }
    LOGFONTW Font() const { return Block.Format.Font; }

    FontDlgBlock Block;
    HWND Dialog = nullptr;
};

}  // namespace

// One step down in the size list goes from 12 to 14 points, stored as 56 quarters. On the printer
// the height becomes 14 * 300 / 72 = 58.3, cut to 58. Italic starts set, so pressing it clears it.
TEST_CASE_FIXTURE(FontChoice, "The font dialog shows a format and changes its styles, size and colour") {
    UsePrinter(kPrinter300);
    const INT_PTR result = Run(IDOK, [&] {
        CHECK(TextOf(Item(IDC_FONT_NAME)) == L"Tahoma");
        CHECK(TextOf(Item(IDC_FONT_SIZE)) == L"12");
        CHECK(IsDlgButtonChecked(Dialog, IDC_FONT_ITALIC));
        Press(IDC_FONT_BOLD);
        Press(IDC_FONT_ITALIC);
        PressIn(Item(IDC_FONT_SIZE), VK_DOWN);
        SendMessageW(Item(IDC_FONT_COLOR), WM_KEYDOWN, VK_DOWN, 0);
    });
    CHECK(result == 1);
    CHECK(Face() == L"Tahoma");
    CHECK(Block.Format.Size == 56);
    CHECK(Font().lfHeight == 58);
    CHECK(Font().lfWeight == FW_BOLD);
    CHECK(!Font().lfItalic);
    CHECK(COLORREF{Block.Format.Color} == RGB(127, 0, 0));
}

// Typing writes straight into the block, so cancelling changes the result to 0 but does not bring
// the old format back. A face holds 31 characters because lfFaceName needs its 32nd for the
// terminating null.
TEST_CASE_FIXTURE(FontChoice, "The font dialog takes typed sizes below 127 points and cuts a typed face") {
    const INT_PTR result = Run(IDCANCEL, [&] {
        TypeInto(Item(IDC_FONT_SIZE), WithSeparator(L"10,5"));
        CHECK(Block.Format.Size == 42);
        CHECK(Font().lfHeight < 0);
        TypeInto(Item(IDC_FONT_SIZE), L"127");
        CHECK(Block.Format.Size == 48);  // from the first two digits
        TypeInto(Item(IDC_FONT_NAME), std::wstring(40, L'x'));
        CHECK(Face() == std::wstring(31, L'x'));
    });
    CHECK(result == 0);
}

TEST_CASE_FIXTURE(FontChoice, "Without a format the font dialog starts with the first face and black") {
    // Size 0 alone marks the format as absent: the red and the Tahoma set by the fixture are still
    // there, yet the dialog must pass them over.
    Block.Format.Size = 0;
    Run(IDOK, [&] {
        CHECK(SendMessageW(Item(IDC_FONT_NAME), CB_GETCURSEL, 0, 0) == 0);
        CHECK(Face() == TextOf(Item(IDC_FONT_NAME)));
    });
    CHECK(Block.Format.Size > 0);
    CHECK(COLORREF{Block.Format.Color} == 0);
}

TEST_CASE_FIXTURE(FontChoice, "Without a printer only screen fonts are listed, and showing them keeps the choice") {
    UsePrinter(kNoPrinter);
    Run(IDOK, [&] {
        // The block starts with screen fonts shown, so this press turns them off and, without
        // printer fonts, empties the list. The size still steps from 48 to 56 and the face must
        // survive until the second press fills the list again.
        Press(IDC_FONT_SCREEN);
        CHECK(SendMessageW(Item(IDC_FONT_NAME), CB_GETCOUNT, 0, 0) == 0);
        CHECK(u32{Block.ShowScreenFonts} == 0);
        PressIn(Item(IDC_FONT_SIZE), VK_DOWN);
        CHECK(Face() == L"Tahoma");
        Press(IDC_FONT_SCREEN);
        CHECK(SendMessageW(Item(IDC_FONT_NAME), CB_GETCURSEL, 0, 0) >= 0);
    });
    CHECK(Face() == L"Tahoma");
    CHECK(Block.Format.Size == 56);
}

TEST_CASE("The exported dialogs refuse to open without a block") {
    // Does nothing, since no dialog should appear; the results alone tell the refusal. The colour
    // dialog answers -1 where the others answer 0.
    const auto leftOpen = [](const ModalDialog&) {};
    CHECK(ModalDialog::Run([] { return LibraryExport<decltype(FontDialogBox)>("FontDialogBox")(nullptr, nullptr); },
                           leftOpen) == 0);
    using ColorBox = INT_PTR WINAPI(HWND, COLORREF*);
    CHECK(ModalDialog::Run([] { return LibraryExport<ColorBox>("ColorDialogBox")(nullptr, nullptr); }, leftOpen) == -1);
    using ParagraphBox = INT_PTR WINAPI(HWND, void*);
    CHECK(ModalDialog::Run([] { return LibraryExport<ParagraphBox>("ParagraphDialogBox")(nullptr, nullptr); },
                           leftOpen) == 0);
}
