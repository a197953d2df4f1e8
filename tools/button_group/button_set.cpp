/*
 * Holds the states of a group's sub-buttons and applies the rules of its mode to each selection.
 * Load must come first: it fills the items from a block and lays them out. Select records the
 * states before it changes them, which is all that UndoSelection has to go by, so only the latest
 * selection can be taken back. State changes go through Turn, which invalidates only what really
 * changed.
 */
#include "tools/button_group/button_set.h"

#include <cstring>
#include <iterator>

#include "base/user.h"
#include "tools/button_group/cell_layout.h"

namespace {

constexpr Flags<ButtonGroupFlag> kExclusiveModes{BGF_RADIO, BGF_RADIOOFF};
// In a group with none of these modes a selection only records the value and turns nothing on or
// off.
constexpr Flags<ButtonGroupFlag> kClickModes{BGF_RADIO, BGF_RADIOOFF, BGF_TOGGLE, BGF_PUSH};

Button3Item ItemFrom(Button3ItemDesc description) {
    // One character longer than the field, which may be full and have no terminator.
    std::array<wchar_t, std::size(description.Text) + 1> text{};
    std::memcpy(text.data(), description.Text, sizeof description.Text);
    return {.On = description.State.Has(ButtonState::On),
            .Enabled = description.State.Has(ButtonState::Enabled),
            .Image = description.Image,
            .DisabledImage = description.DisabledImage,
            .Text = CopyButtonText(text.data()),
            .ImageAlignment = description.ImageAlignment,
            .TextAlignment = description.TextAlignment};
}

bool HasMnemonic(const Button3Item& item, wchar_t letter) {
    const wchar_t marked[] = {L'&', letter};
    for (const wchar_t* rest = item.Text.get(); rest && *rest; ++rest) {
        // Compares two characters at a time without regard to case, so "&Open" answers to O. At
        // the last character the second one is the terminator.
        if (CompareStringOrdinal(rest, std::size(marked), marked, std::size(marked), TRUE) == CSTR_EQUAL) return true;
    }
    return false;
}

}  // namespace

HostPtr<wchar_t> CopyButtonText(const wchar_t* text) {
    return HostPtr<wchar_t>(text && *text ? HostShrHeapStrDup(text) : nullptr);
}

void ButtonSet::Load(const Button3Block& block) {
    // Clears the old items while count_ still covers them; after the new count is set, a shorter
    // group would leave texts behind.
    for (Button3Item& item : Items()) item = {};
    flags_ = block.GroupFlags;
    cellSize_ = {block.CellWidth, block.CellHeight};
    count_ = block.Count;
    value_ = kNoButton;
    // The descriptions follow the block directly in memory, as many as its count says.
    const auto* descriptions = reinterpret_cast<const Button3ItemDesc*>(&block + 1);
    for (int index = 0; index < count_; ++index) {
        items_[index] = ItemFrom(descriptions[index]);
        // If several are on, the last one gives the value.
        if (items_[index].On) value_ = index;
    }
    LayOut();
}

void ButtonSet::LayOut() {
    const RECT client = ClientRectOf(window_);
    // Without either flag the cells stay as they are, which after Load means empty: not drawn and
    // not hit.
    if (flags_.Has(BGF_PROPORTIONAL)) {
        DivideIntoCells(Items(), {client.right, client.bottom});
    } else if (flags_.Has(BGF_FIXEDCELLS)) {
        SpreadFixedCells(Items(), {client.right, client.bottom}, cellSize_);
    }
}

int ButtonSet::IndexAt(POINT point) const {
    for (int index = 0; index < count_; ++index) {
        // Where cells overlap, the lower index wins.
        if (PtInRect(&items_[index].Cell, point)) return index;
    }
    return kNoButton;
}

int ButtonSet::IndexOfMnemonic(wchar_t letter) const {
    for (int index = 0; index < count_; ++index) {
        if (HasMnemonic(items_[index], letter)) return index;
    }
    return kNoButton;
}

int ButtonSet::NextEnabled(int index, ButtonOrder order) const {
    const int step = static_cast<int>(order);
    for (index += step; Holds(index); index += step) {
        if (items_[index].Enabled) return index;
    }
    return kNoButton;
}

int ButtonSet::FirstEnabled(ButtonOrder order) const {
    // Starts one step outside the group, as NextEnabled skips its starting point. Of 4
    // sub-buttons, backward starts at 4 and tries 3 first.
    return NextEnabled(order == ButtonOrder::Forward ? -1 : count_, order);
}

void ButtonSet::Select(int index) {
    previousValue_ = value_;
    // Recorded even when the selection is then refused, so that undoing a refused one restores
    // what is already there.
    for (Button3Item& item : Items()) item.OnBeforePress = item.On;
    if (!IsEnabled(index) || (flags_.Has(BGF_RADIO) && index == value_)) return;

    value_ = index;
    if (flags_.HasAny(kExclusiveModes)) {
        for (int other = 0; other < count_; ++other) {
            // A disabled sub-button that is on stays on.
            if (other != index && IsEnabled(other)) Turn(other, false);
        }
    }
    // Flips rather than sets: with BGF_RADIOOFF a click on the one that is on leaves none on, yet
    // it remains the value.
    if (flags_.HasAny(kClickModes)) Turn(index, !IsOn(index));
}

void ButtonSet::UndoSelection() {
    value_ = previousValue_;
    for (int index = 0; index < count_; ++index) Turn(index, items_[index].OnBeforePress);
}

void ButtonSet::Turn(int index, bool on) {
    if (!Holds(index) || items_[index].On == on) return;
    items_[index].On = on;
    Invalidate(index);
}

void ButtonSet::Invalidate(int index) const {
    if (!Holds(index)) return;
    const RECT extent = ExtentOf(items_[index]);
    InvalidateRect(window_, &extent, TRUE);
}
