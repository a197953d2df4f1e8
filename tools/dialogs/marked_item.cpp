#include "tools/dialogs/marked_item.h"

#include "base/gdi.h"
#include "tools/dialogs/dialog_frame.h"

namespace {

constexpr int kMarkIndent = 4;
constexpr int kTextIndent = 20;

}  // namespace

void DlgDrawItemText(const DRAWITEMSTRUCT& item, std::wstring_view text) {
    const SavedDC saved = SaveState(item.hDC);
    if (item.itemState & ODS_SELECTED) {
        SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(item.hDC, GetSysColor(COLOR_HIGHLIGHT));
    }
    ExtTextOutW(item.hDC, item.rcItem.left + kTextIndent, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
                text.data(), static_cast<UINT>(text.size()), nullptr);
}

void DlgDrawItemMark(const DRAWITEMSTRUCT& item, HBITMAP mark, DWORD operation) {
    BITMAP size{};
    if (!GetObjectW(mark, sizeof size, &size)) return;
    const int top = (item.rcItem.top + item.rcItem.bottom - size.bmHeight) / 2;
    DlgBlitBitmap(item.hDC, item.rcItem.left + kMarkIndent, top, size.bmWidth, size.bmHeight, mark, operation);
}
