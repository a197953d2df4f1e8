#include "host/control/shortcuts.h"

#include <algorithm>

#include "base/flags.h"
#include "base/user.h"
#include "host/control/control.h"
#include "host/control/format_dialogs.h"
#include "host/print/print_document.h"
#include "host/properties/properties.h"
#include "host/wrappers/pages.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "include/font_param.h"

namespace {

enum class KeyGate : u8 {
    Shift = 1 << 0,            // only with Shift down too
    Edits = 1 << 1,            // changes the document, so not while it is display-only
    NotInDesigner = 1 << 2,    // the designer has its own clipboard commands
    ShiftInDesigner = 1 << 3,  // in the designer only with Shift down too
};

using KeyAction = void (*)(RtcControl& control, bool shift);

struct ShortcutRow {
    UINT Key;
    Flags<KeyGate> Gates;
    KeyAction Run;
};

constexpr WPARAM kLeft = 0, kRight = 1, kCentre = 2, kJustify = 3;
constexpr WPARAM kSingle = 0, kOneAndHalf = 1, kDouble = 2;
constexpr LPARAM kColorUnchanged = -1;
constexpr u8 kStyleBits = 0x3F;

LRESULT ToEngine(const RtcControl& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(control.Engine, message, wParam, lParam);
}

template <CharStyle Style>
void ToggleStyle(RtcControl& control, bool) {
    const auto style = static_cast<u8>(ToEngine(control, WLM_GETCHARSTYLE) & kStyleBits);
    ToEngine(control, WLM_SETCHARSTYLE, style ^ static_cast<u8>(Style), kColorUnchanged);
}

// Superscript with Shift, subscript without; switching one on switches the other off.
void ToggleScript(RtcControl& control, bool shift) {
    const auto style = static_cast<u8>(ToEngine(control, WLM_GETCHARSTYLE) & kStyleBits);
    const auto toggled = static_cast<u8>(shift ? CharStyle::Superscript : CharStyle::Subscript);
    const auto other = static_cast<u8>(shift ? CharStyle::Subscript : CharStyle::Superscript);
    u8 next = style ^ toggled;
    if (next & toggled) next &= static_cast<u8>(~other);
    ToEngine(control, WLM_SETCHARSTYLE, next, kColorUnchanged);
}

template <WPARAM Alignment>
void Align(RtcControl& control, bool) {
    ToEngine(control, WLM_SETALIGNMENT, Alignment);
}

template <WPARAM Spacing>
void Space(RtcControl& control, bool) {
    ToEngine(control, WLM_SETSPACING, Spacing);
}

template <UINT Message, WPARAM WParam = 0>
void Send(RtcControl& control, bool) {
    ToEngine(control, Message, WParam);
}

void FontDialog(RtcControl& control, bool) {
    RtcFontDialog(control);
}

void ParagraphDialog(RtcControl& control, bool) {
    RtcParagraphDialog(control);
}

// Embedded, with the report's settings and never a cancel dialog.
void Print(RtcControl& control, bool) {
    if (!control.Options.Has(ControlFlag::Embedded)) {
        RtcPrintOwnSettings(control);
        return;
    }
    RtcPrintSpec print{};
    RtcPrintReportSettings(control, nullptr, true, print);
}

// Each mark through its property, so the icon bar and the host see the same state as the engine.
void InvertMarks(RtcControl& control, bool) {
    for (const PropertyRoutine mark : {RtcAttrTabsVisible, RtcAttrReturnsVisible, RtcAttrSpacesVisible}) {
        if (control.Gone()) return;
        RtcSetPropertyValue(control.Window, mark, RtcPropertyValue(control.Window, mark) ? FALSE : TRUE);
    }
}

constexpr ShortcutRow kShortcuts[] = {
    {'A', {}, Send<WLM_SELECTALL>},
    {'B', KeyGate::Edits, ToggleStyle<CharStyle::Bold>},
    {'C', KeyGate::NotInDesigner, Send<WM_COPY>},
    {'D', {KeyGate::Edits, KeyGate::ShiftInDesigner}, FontDialog},
    {'E', KeyGate::Edits, Align<kCentre>},
    {'I', KeyGate::Edits, ToggleStyle<CharStyle::Italic>},
    {'J', KeyGate::Edits, Align<kJustify>},
    {'K', KeyGate::Edits, ToggleStyle<CharStyle::StrikeOut>},
    {'L', KeyGate::Edits, Align<kLeft>},
    {'P', {}, Print},
    {'R', KeyGate::Edits, Align<kRight>},
    {'S', {KeyGate::Edits, KeyGate::Shift}, ParagraphDialog},
    {'U', KeyGate::Edits, ToggleStyle<CharStyle::Underline>},
    {'V', {KeyGate::Edits, KeyGate::NotInDesigner}, Send<WM_PASTE>},
    {'X', {KeyGate::Edits, KeyGate::NotInDesigner}, Send<WM_CUT>},
    {'Z', KeyGate::Edits, Send<WLM_UNDO, 0>},
    {'1', KeyGate::Edits, Space<kSingle>},
    {'2', KeyGate::Edits, Space<kDouble>},
    {'5', KeyGate::Edits, Space<kOneAndHalf>},
    {'8', KeyGate::Shift, InvertMarks},
    {VK_OEM_PLUS, KeyGate::Edits, ToggleScript},
};

bool Allowed(const RtcControl& control, Flags<KeyGate> gates, bool shift) {
    const bool designer = control.Designer != nullptr;
    if (gates.Has(KeyGate::Shift) && !shift) return false;
    if (gates.Has(KeyGate::Edits) && control.Options.Has(ControlFlag::DisplayOnly)) return false;
    if (gates.Has(KeyGate::NotInDesigner) && designer) return false;
    return !(gates.Has(KeyGate::ShiftInDesigner) && designer && !shift);
}

}  // namespace

void RtcRunShortcut(RtcControl& control, UINT key) {
    if (!IsKeyDown(VK_CONTROL)) return;
    if (key == VK_F2) {
        if (!control.Designer) RtcPreview(control.Window, TRUE);
        return;
    }
    const auto row = std::ranges::find(kShortcuts, key, &ShortcutRow::Key);
    if (row == std::end(kShortcuts)) return;
    const bool shift = IsKeyDown(VK_SHIFT);
    if (Allowed(control, row->Gates, shift)) row->Run(control, shift);
}
