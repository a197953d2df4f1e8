// The sub-buttons of a group with their states: what selecting one does to the others, and how that is taken back.
#pragma once

#include <array>
#include <limits>
#include <span>

#include "tools/button_group/sub_button.h"

enum class ButtonOrder { Forward = 1, Backward = -1 };

// Every change of a state invalidates the sub-button's cell. Any index may be given; one outside is ignored.
class ButtonSet {
public:
    explicit ButtonSet(HWND window) : window_(window) {}

    void Load(const Button3Block& block);
    void LayOut();

    Flags<ButtonGroupFlag> GroupFlags() const { return flags_; }
    std::span<Button3Item> Items() { return std::span(items_).first(count_); }
    Button3Item* Find(int index) { return Holds(index) ? &items_[index] : nullptr; }
    bool IsOn(int index) const { return Holds(index) && items_[index].On; }
    bool IsEnabled(int index) const { return Holds(index) && items_[index].Enabled; }

    // These answer kNoButton when there is none.
    int IndexAt(POINT point) const;
    int IndexOfMnemonic(wchar_t letter) const;
    int NextEnabled(int index, ButtonOrder order) const;
    int FirstEnabled(ButtonOrder order) const;

    // The index selected last. It need not be on: a click also turns a sub-button off.
    int Value() const { return value_; }
    void ClearValue() { value_ = kNoButton; }

    void Select(int index);

    // Takes back the last selection; one that was refused has changed nothing.
    void UndoSelection();

    void Turn(int index, bool on);
    void Invalidate(int index) const;

private:
    bool Holds(int index) const { return index >= 0 && index < count_; }

    HWND window_;
    Flags<ButtonGroupFlag> flags_;
    SIZE cellSize_{};
    std::array<Button3Item, std::numeric_limits<decltype(Button3Block::Count)>::max()> items_;
    int count_ = 0;
    int value_ = kNoButton;
    int previousValue_ = kNoButton;
};

// Null for a null or empty text.
HostPtr<wchar_t> CopyButtonText(const wchar_t* text);
