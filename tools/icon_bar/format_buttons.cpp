/*
 * Holds the formats that the button groups show and keeps values and buttons in step in both
 * directions. Handle answers a query from the fields and, for most setters, turns the matching
 * buttons. OnClick reads the buttons back into the fields before it tells the bar's parent, which
 * can then query the new value. The groups are reached as children of the bar by control id, so
 * they must exist before a setter can show anything.
 */
#include "tools/icon_bar/format_buttons.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/user.h"
#include "include/control_ids.h"
#include "include/tool_messages.h"
#include "tools/dialogs/color_dialogs.h"

namespace {

struct StyleButton {
    CharStyle Style;
    WORD Group;
    int Button;
};

// Subscript comes last, so that it wins when a style has both it and superscript.
constexpr StyleButton kStyleButtons[] = {
    {CharStyle::Bold, IDC_BAR_STYLE, 0},         {CharStyle::Italic, IDC_BAR_STYLE, 1},
    {CharStyle::Underline, IDC_BAR_STYLE, 2},    {CharStyle::StrikeOut, IDC_BAR_STYLE, 3},
    {CharStyle::Superscript, IDC_BAR_SCRIPT, 0}, {CharStyle::Subscript, IDC_BAR_SCRIPT, 1},
};

// The values that the buttons of a radio group stand for, in their order. Centred text lies between left and right.
std::span<const u8> ChoicesOf(WORD group) {
    // Button 1 stands for 2 and button 2 for 1: setting alignment 2 lights the second button, and
    // a click on the third stores 1.
    static constexpr u8 kAlignments[] = {0, 2, 1, 3};
    static constexpr u8 kSpacings[] = {0, 1, 2};
    static constexpr u8 kTabKinds[] = {0, 1, 2, 3};
    if (group == IDC_BAR_ALIGNMENT) return kAlignments;
    if (group == IDC_BAR_SPACING) return kSpacings;
    return kTabKinds;
}

}  // namespace

std::optional<LRESULT> FormatButtons::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto value = static_cast<u8>(wParam);
    switch (message) {
    case IBM_GETSTYLE: return style_.Bits();
    case IBM_GETALIGNMENT: return alignment_;
    case IBM_GETSPACING: return spacing_;
    case IBM_GETTABKIND: return tabKind_;
    case IBM_GETMARKS: return marks_;
    case IBM_GETCOLOR: return color_;
    case IBM_SETSTYLE: ShowStyle(Flags<CharStyle>::FromBits(value)); return 0;
    case IBM_SETALIGNMENT: ShowChoice(IDC_BAR_ALIGNMENT, alignment_, value); return 0;
    case IBM_SETSPACING: ShowChoice(IDC_BAR_SPACING, spacing_, value); return 0;
    case IBM_SETTABKIND: ShowChoice(IDC_BAR_TABKIND, tabKind_, value); return 0;
    case IBM_SETMARKS: ShowMarks(static_cast<u32>(wParam)); return 0;
    // The colour button is a push button with no state to show, so the value is only stored.
    case IBM_SETCOLOR: color_ = static_cast<COLORREF>(lParam); return 0;
    default: return std::nullopt;
    }
}

void FormatButtons::OnClick(WORD group) {
    if (const std::optional<WORD> code = TakeClick(group)) SendCommandToParent(bar_, *code);
}

std::optional<WORD> FormatButtons::TakeClick(WORD group) {
    switch (group) {
    case IDC_BAR_STYLE:
    // A click in either group rebuilds the whole style, because its bits are spread over both.
    case IDC_BAR_SCRIPT: style_ = PressedStyle(); return IBN_STYLE;
    case IDC_BAR_ALIGNMENT: TakeChoice(group, alignment_); return IBN_ALIGNMENT;
    case IDC_BAR_SPACING: TakeChoice(group, spacing_); return IBN_SPACING;
    case IDC_BAR_TABKIND: TakeChoice(group, tabKind_); return IBN_TABKIND;
    case IDC_BAR_MARKS: marks_ = IsOn(group, 0); return IBN_MARKS;
    case IDC_BAR_COLOR:
        // A dialog that ends without a choice gives no code, so OnClick sends the parent nothing.
        if (ColorDialogBox(GetActiveWindow(), &color_) == kNoColorChosen) return std::nullopt;
        return IBN_COLOR;
    default: return std::nullopt;
    }
}

void FormatButtons::ShowStyle(Flags<CharStyle> style) {
    if (std::exchange(style_, style) == style) return;
    for (const StyleButton& entry : kStyleButtons) Turn(entry.Group, entry.Button, style.Has(entry.Style));
}

Flags<CharStyle> FormatButtons::PressedStyle() const {
    Flags<CharStyle> style;
    for (const StyleButton& entry : kStyleButtons) style.Set(entry.Style, IsOn(entry.Group, entry.Button));
    return style;
}

// A value that has no button is only remembered.
void FormatButtons::ShowChoice(WORD group, u8& shown, u8 choice) {
    // The new value is stored even when no button follows. Spacing 3 has none, so IBM_GETSPACING
    // then answers 3 while the old button stays lit.
    if (std::exchange(shown, choice) == choice) return;
    const std::span<const u8> choices = ChoicesOf(group);
    const auto found = std::ranges::find(choices, choice);
    // Only the new button is turned on here; releasing the old one is left to the radio group.
    if (found != choices.end()) Turn(group, static_cast<int>(found - choices.begin()), true);
}

void FormatButtons::TakeChoice(WORD group, u8& choice) const {
    const std::span<const u8> choices = ChoicesOf(group);
    // A negative answer becomes a huge size_t, fails the range check below and leaves the choice
    // as it was.
    const auto button = static_cast<size_t>(SendDlgItemMessageW(bar_, group, TBM_GETVALUE, 0, 0));
    if (button < choices.size()) choice = choices[button];
}

void FormatButtons::ShowMarks(u32 marks) {
    // Only on and off are compared, since the single button can show no more than that.
    if ((marks != 0) == (marks_ != 0)) return;
    Turn(IDC_BAR_MARKS, 0, marks != 0);
    marks_ = marks;
}

bool FormatButtons::IsOn(WORD group, int button) const {
    return SendDlgItemMessageW(bar_, group, TBM_GETCHECK, static_cast<WPARAM>(button), 0) != 0;
}

void FormatButtons::Turn(WORD group, int button, bool on) const {
    SendDlgItemMessageW(bar_, group, TBM_SETCHECK, static_cast<WPARAM>(button), on);
}
