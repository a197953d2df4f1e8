#include "tools/dialogs/paragraph_tabs.h"

#include <utility>

#include "base/module.h"
#include "resources/dialog_ids.h"
#include "tools/dialogs/marked_item.h"
#include "tools/dialogs/measure_text.h"

namespace {

constexpr size_t kMaxAddedTabs = kMaxTabStops - kIndentEntries;
constexpr int kMaxTypedLength = 19;

// Both by TabKind.
constexpr int kKindButtons[] = {IDC_PARA_TAB_LEFT, IDC_PARA_TAB_RIGHT, IDC_PARA_TAB_DECIMAL, IDC_PARA_TAB_CENTER};
constexpr int kKindMarks[] = {IDB_STOP_LEFT, IDB_STOP_RIGHT, IDB_STOP_DECIMAL, IDB_STOP_CENTER};

}  // namespace

void ParagraphTabs::Acquire(Block& block) {
    block.Tabs = GlobalAllocate(kMaxTabStops * sizeof(ParaDlgTab)).Release();
    std::ranges::transform(kKindMarks, block.TabMarks.begin(),
                           [](int id) { return LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id)); });
}

void ParagraphTabs::Release(Block& block) {
    GlobalFree(std::exchange(block.Tabs, nullptr));
    for (HBITMAP& mark : block.TabMarks) DeleteObject(std::exchange(mark, nullptr));
}

void ParagraphTabs::Open(std::span<const TabStop> entries) {
    for (const TabStop& entry : entries) {
        if (entry.Kind <= TabKind::Centre) Insert(Tabs().size(), {entry.Units, entry.Kind});
    }
    CheckChoice(kKindButtons, static_cast<size_t>(TabKind::Left));
    UpdateButtons();
}

void ParagraphTabs::Command(int id, int code) {
    switch (id) {
    case IDC_PARA_TABS: return BoxNotification(code);
    case IDC_PARA_ADD: return Add();
    case IDC_PARA_DELETE: return Delete();
    case IDC_PARA_DELETE_ALL: return DeleteAll();
    }
    if (std::ranges::count(kKindButtons, id) != 0) ChangeKind();
}

void ParagraphTabs::Draw(const DRAWITEMSTRUCT& item) const {
    if (item.itemID >= Tabs().size()) return;
    const ParaDlgTab tab = Tabs()[item.itemID];
    DlgDrawItemText(item, LengthFormat(tab.Position).data());
    DlgDrawItemMark(item, block_.TabMarks[static_cast<size_t>(tab.Kind)], SRCCOPY);
}

std::span<ParaDlgTab> ParagraphTabs::Tabs() const {
    const auto count = static_cast<size_t>(SendItem(IDC_PARA_TABS, CB_GETCOUNT));
    return list_.Span().first(std::min(count, list_.Span().size()));
}

void ParagraphTabs::BoxNotification(int code) {
    if (code == CBN_SELCHANGE) ShowSelected();
    if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) UpdateButtons();
    if (code == CBN_KILLFOCUS && TypedPosition()) DlgNormalizeItemMeasure(dialog_, IDC_PARA_TABS);
}

void ParagraphTabs::ShowSelected() {
    const std::optional<size_t> index = Selected();
    if (!index) return;
    DlgSetItemMeasure(dialog_, IDC_PARA_TABS, Tabs()[*index].Position);
    CheckChoice(kKindButtons, static_cast<size_t>(Tabs()[*index].Kind));
}

void ParagraphTabs::ChangeKind() {
    const std::optional<size_t> index = Selected();
    if (!index) return;
    Tabs()[*index].Kind = ParaDlgGetTabKind();
    RedrawWindow(Item(IDC_PARA_TABS), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    Focus(IDC_PARA_TABS);
}

void ParagraphTabs::Add() {
    if (!CanAdd()) return;
    const int position = *TypedPosition();
    DlgSetItemMeasure(dialog_, IDC_PARA_TABS, position);
    const std::span<ParaDlgTab> tabs = Tabs();
    const auto next = std::ranges::find_if(tabs, [&](const ParaDlgTab& tab) { return tab.Position > position; });
    Insert(next - tabs.begin(), {position, ParaDlgGetTabKind()});
    ListChanged();
}

void ParagraphTabs::Delete() {
    if (const std::optional<size_t> index = Selected() ? Selected() : Typed()) {
        const std::span<ParaDlgTab> rest = Tabs().subspan(*index);
        std::shift_left(rest.begin(), rest.end(), 1);
        SendItem(IDC_PARA_TABS, CB_DELETESTRING, *index);
    }
    ListChanged();
}

void ParagraphTabs::DeleteAll() {
    SendItem(IDC_PARA_TABS, CB_RESETCONTENT);
    ListChanged();
}

void ParagraphTabs::Insert(size_t index, ParaDlgTab tab) {
    if (!list_) return;
    const std::span<ParaDlgTab> rest = list_.Span().subspan(index);
    std::shift_right(rest.begin(), rest.end(), 1);
    rest.front() = tab;
    SendItem(IDC_PARA_TABS, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(LengthFormat(tab.Position).data()));
}

// The button that was pressed may be disabled now, and must not keep the focus.
void ParagraphTabs::ListChanged() {
    Focus(IDC_PARA_TABS);
    UpdateButtons();
}

void ParagraphTabs::UpdateButtons() {
    Enable(IDC_PARA_ADD, CanAdd());
    Enable(IDC_PARA_DELETE, Typed().has_value());
    Enable(IDC_PARA_DELETE_ALL, !Tabs().empty());
}

bool ParagraphTabs::CanAdd() const {
    return TypedPosition() && !Typed() && Tabs().size() < kMaxAddedTabs;
}

TabKind ParagraphTabs::ParaDlgGetTabKind() const {
    return static_cast<TabKind>(Choice(kKindButtons));
}

std::optional<int> ParagraphTabs::TypedPosition() const {
    wchar_t text[kMaxTypedLength + 1]{};
    if (GetDlgItemTextW(dialog_, IDC_PARA_TABS, text, std::size(text)) == 0) return {};
    return LengthParse(text);
}

// The stop whose position stands in the edit field.
std::optional<size_t> ParagraphTabs::Typed() const {
    const std::optional<int> position = TypedPosition();
    const std::span<ParaDlgTab> tabs = Tabs();
    const auto found = std::ranges::find_if(tabs, [&](const ParaDlgTab& tab) { return tab.Position == position; });
    if (found == tabs.end()) return {};
    return found - tabs.begin();
}

std::optional<size_t> ParagraphTabs::Selected() const {
    const auto index = static_cast<size_t>(SendItem(IDC_PARA_TABS, CB_GETCURSEL));
    if (index >= Tabs().size()) return {};
    return index;
}
