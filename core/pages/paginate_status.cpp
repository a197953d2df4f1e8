/*
 * Formats the number of the page being built and sends it to the status window, or to the parent
 * without one. The constructor loads the labels into the engine's PaginationState, and
 * PaginateStatusShow reads them there at each shown step. The object is therefore made before the
 * first such step.
 */
#include "core/pages/paginate_status.h"

#include <algorithm>
#include <cwchar>
#include <span>

#include "base/module.h"
#include "base/text.h"
#include "resources/progress_ids.h"

namespace {

// A status text holds at most this many characters with its terminator.
constexpr size_t kStatusTextSize = 80;

void LoadLabel(UINT id, std::span<wchar_t> label) {
    // A string that cannot be loaded leaves an empty label, so the number still appears without
    // it.
    if (LoadStringW(ThisModule(), id, label.data(), static_cast<int>(label.size())) <= 0) label[0] = L'\0';
}

}  // namespace

PaginateStatus::PaginateStatus(Engine& engine) : progress_(engine, IDS_PAGINATE_LABEL, ProgressText::CallerOwn) {
    PaginationState& pages = engine.View.Pages;
    if (!engine.View.StatusWindow) LoadLabel(IDS_PAGINATE_LABEL, pages.PaginateLabel);
    LoadLabel(IDS_PAGE_LABEL, pages.PageLabel);
    PaginateStatusShow(engine);
}

void PaginateStatusShow(Engine& engine) {
    const EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Redraw)) return;
    const PaginationState& pages = view.Pages;
    const std::wstring_view page = TextIn(pages.PageLabel);
    wchar_t text[kStatusTextSize];
    if (view.StatusWindow) {
        const int length = std::swprintf(text, std::size(text), L"%.*ls%d", static_cast<int>(page.size()), page.data(),
                                         pages.PendingPage);
        StatusShowMessage(engine, {text, static_cast<size_t>(std::max(length, 0))});
        return;
    }
    const std::wstring_view label = TextIn(pages.PaginateLabel);
    // When both labels and the number exceed 79 characters, swprintf answers a negative count, and
    // the length of 0 sends an empty text.
    const int length = std::swprintf(text, std::size(text), L"%.*ls%.*ls%d", static_cast<int>(label.size()),
                                     label.data(), static_cast<int>(page.size()), page.data(), pages.PendingPage);
    NotifyStatusText(engine, {text, static_cast<size_t>(std::max(length, 0))});
}
