#include "host/control/format_dialogs.h"

#include "host/control/control.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/tool_messages.h"
#include "tools/dialogs/font_dialog.h"
#include "tools/dialogs/paragraph_dialog.h"

namespace {

// The mask of WLM_SETCHARFORMATEX for some parts of a format; its low part names the unit of the height.
constexpr WPARAM FormatMask(bool screenFont, WPARAM parts) {
    const auto unit = screenFont ? FontSizeMode::ScreenPixels : FontSizeMode::DevicePixels;
    return parts | static_cast<WPARAM>(unit);
}

constexpr auto kAllParts = static_cast<WPARAM>(FormatPart::Style) | static_cast<WPARAM>(FormatPart::Color) |
                           static_cast<WPARAM>(FormatPart::Face) | static_cast<WPARAM>(FormatPart::Size);

}  // namespace

void RtcFontDialog(RtcControl& control) {
    const HWND engine = control.Engine;
    // A screen font is shown as the display draws it, any other as the printer does.
    const bool screenFont = SendMessageW(engine, WLM_GETSCREENFONTTYPE, kCurrentIndex, 0) != 0;
    FontDlgBlock block{};
    SendMessageW(engine, screenFont ? WLM_GETDISPLAYCHARFORMAT : WLM_GETCHARFORMAT, kCurrentIndex,
                 reinterpret_cast<LPARAM>(&block.Format));
    block.ScreenFont = screenFont ? 1 : 0;
    block.ShowScreenFonts = SendMessageW(engine, WLM_GETSCREENFONTS, 0, 0) != 0 ? 1 : 0;
    if (!FontDialogBox(GetActiveWindow(), &block) || control.Gone()) return;
    // The dialog leaves both flags as the user chose them.
    SendMessageW(engine, WLM_SETSCREENFONTS, block.ShowScreenFonts, 0);
    if (control.IconBar) SendMessageW(control.IconBar, IBM_SETSCREENFONTS, block.ShowScreenFonts, 0);
    if (control.Gone()) return;
    SendMessageW(engine, WLM_SETCHARFORMATEX, FormatMask(block.ScreenFont != 0, kAllParts),
                 reinterpret_cast<LPARAM>(&block.Format));
}

void RtcParagraphDialog(RtcControl& control) {
    ParagraphDlgBlock block{.Engine = control.Engine};
    ParagraphDialogBox(GetActiveWindow(), &block);
}
