/*
 * Creates the bar's button groups from the table kGroups and lays them out from left to right. The
 * first ButtonRow to be constructed loads the bitmaps and the last to be destroyed deletes them,
 * with liveRows counting the objects in between. Create measures those bitmaps to size each group,
 * so it needs a live object, and passes the block from Describe to each new control.
 */
#include "tools/icon_bar/button_row.h"

#include <array>
#include <utility>

#include "base/drawing.h"
#include "base/module.h"
#include "include/control_ids.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "resources/icon_bar_ids.h"

namespace {

// The largest groups hold 4 x 1 or 2 x 2 buttons. A group with more needs a higher limit here,
// since Describe fills block.Items up to Count.
constexpr int kMostButtons = 4;
constexpr int kCellMargin = 3;

// A group is as large as its bitmaps, side by side, and its margin.
struct Group {
    WORD Id;
    ButtonGroupFlag Mode;
    WORD FirstBitmap;
    int Columns;
    int Rows;
    SIZE Margin;
    int GapBefore;
};

constexpr Group kGroups[] = {
    {IDC_BAR_STYLE, BGF_TOGGLE, IDB_STYLE_BOLD, 4, 1, {22, 10}, 6},
    {IDC_BAR_ALIGNMENT, BGF_RADIO, IDB_ALIGN_LEFT, 4, 1, {22, 10}, 6},
    {IDC_BAR_SPACING, BGF_RADIO, IDB_SPACING_SINGLE, 3, 1, {17, 10}, 6},
    {IDC_BAR_SCRIPT, BGF_RADIOOFF, IDB_SUPERSCRIPT, 1, 2, {6, 12}, 6},
    {IDC_BAR_TABKIND, BGF_RADIO, IDB_TAB_KIND_LEFT, 2, 2, {12, 12}, 6},
    {IDC_BAR_MARKS, BGF_TOGGLE, IDB_FORMATTING_MARKS, 1, 1, {6, 10}, 6},
    {IDC_BAR_COLOR, BGF_PUSH, IDB_TEXT_COLOR, 1, 1, {6, 10}, 2},
};

int liveRows = 0;
std::array<HBITMAP, IDB_TEXT_COLOR + 1> bitmaps;  // by resource id

SIZE ImageSize(const Group& group) {
    return BitmapSize(bitmaps[group.FirstBitmap]);
}

Button3BlockOf<kMostButtons> Describe(const Group& group) {
    const SIZE image = ImageSize(group);
    Button3BlockOf<kMostButtons> block;
    block.Header = {.Count = static_cast<u8>(group.Columns * group.Rows),
                    .GroupFlags = {group.Mode, BGF_FIXEDCELLS, BGF_NOFOCUSRECT},
                    .CellWidth = static_cast<u16>(image.cx + kCellMargin),
                    .CellHeight = static_cast<u16>(image.cy + kCellMargin)};
    for (size_t i = 0; i < block.Header.Count; ++i) {
        Button3ItemDesc& item = block.Items[i];
        item.State = ButtonState::Enabled;
        // A radio group starts with its first button on, which matches the zero that FormatButtons
        // starts from; setting that zero again sends nothing to the buttons.
        item.State.Set(ButtonState::On, group.Mode == BGF_RADIO && i == 0);
        item.Image = bitmaps[group.FirstBitmap + i];
        item.ImageAlignment = item.TextAlignment = {BGA_HCENTER, group.Rows > 1 ? BGA_TOP : BGA_VCENTER};
    }
    return block;
}

}  // namespace

ButtonRow::ButtonRow() {
    if (liveRows++ > 0) return;
    for (WORD id = IDB_ALIGN_LEFT; id < bitmaps.size(); ++id) {
        const HANDLE image = LoadImageW(ThisModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
        bitmaps[id] = static_cast<HBITMAP>(image);
    }
}

ButtonRow::~ButtonRow() {
    if (--liveRows > 0) return;
    // Each slot is emptied as its bitmap goes, so no stale handle is left behind. DeleteObject
    // merely fails on slots that were never filled.
    for (HBITMAP& bitmap : bitmaps) DeleteObject(std::exchange(bitmap, nullptr));
}

void ButtonRow::Create(HWND bar, int left) const {
    constexpr int kTop = 3;
    constexpr int kStackedTop = 1;
    for (const Group& group : kGroups) {
        const SIZE image = ImageSize(group);
        // With bitmaps 20 wide, the first group is 4 * 20 + 22 = 102 wide, and the second starts 6
        // after its end.
        const int width = group.Columns * image.cx + group.Margin.cx;
        const int height = group.Rows * image.cy + group.Margin.cy;
        auto block = Describe(group);
        left += group.GapBefore;
        CreateWindowExW(0, kButtonGroupClass, L"", WS_CHILD | WS_VISIBLE, left, group.Rows > 1 ? kStackedTop : kTop,
                        width, height, bar, reinterpret_cast<HMENU>(UINT_PTR{group.Id}), ThisModule(), &block);
        left += width;
    }
}
