// The lower half of the paragraph dialog: the box of tab stops with its type buttons, Add, Delete and Delete all.
#pragma once

#include <optional>
#include <span>

#include "base/global_memory.h"
#include "include/tab_table.h"
#include "tools/dialogs/dialog_frame.h"
#include "tools/dialogs/paragraph_dialog.h"

// The indents travel in the same table as the stops and take this many of its places.
constexpr int kIndentEntries = 3;

struct ParaDlgTab {
    i32 Position;  // document units
    TabKind Kind;
};

// The box's items and the first entries of the block's list correspond by index.
class ParagraphTabs : public BlockDialog<ParagraphDlgBlock> {
public:
    ParagraphTabs(HWND dialog, Block& block) : BlockDialog(dialog, block), list_(block.Tabs) {}

    static void Acquire(Block& block);
    static void Release(Block& block);

    // Lists those of the entries that are tab stops.
    void Open(std::span<const TabStop> entries);
    void Command(int id, int code);
    void Draw(const DRAWITEMSTRUCT& item) const;
    std::span<ParaDlgTab> Tabs() const;

private:
    void BoxNotification(int code);
    void ShowSelected();
    void ChangeKind();
    void Add();
    void Delete();
    void DeleteAll();
    void Insert(size_t index, ParaDlgTab tab);
    void ListChanged();
    void UpdateButtons();
    bool CanAdd() const;
    TabKind ParaDlgGetTabKind() const;
    std::optional<int> TypedPosition() const;
    std::optional<size_t> Typed() const;
    std::optional<size_t> Selected() const;

    GlobalView<ParaDlgTab> list_;
};
