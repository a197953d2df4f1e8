// The page window: one printed page, drawn on its own DC, whose mapping scales the paper's printer pixels to the
// window.
#include <algorithm>

#include "base/user.h"
#include "core/device/page_geometry.h"
#include "core/pages/paginate.h"
#include "core/pages/paginate_status.h"
#include "core/upcalls.h"
#include "resources/preview_ids.h"
#include "view/preview/preview.h"
#include "view/preview/preview_parts.h"
#include "view/print/page_output.h"

namespace {

// The mapping keeps a tenth of a window pixel of precision.
constexpr int kViewportExtent = 10;

// The page after the caret's must be known for the next page button, and the caret's own for the page drawn.
void PaginatePastCaretPage(Engine& engine) {
    const EngineView& view = engine.View;
    const PaginationState& pages = view.Pages;
    const auto known = [&] {
        return pages.IsIdle() || (pages.PendingLine > view.CaretLine && pages.PendingPage > view.CaretPage);
    };
    if (known()) return;
    const PaginateStatus status(engine);
    while (!known() && !EngineGone(engine)) PaginateStep(engine, StepKind::Synchronous, StepStatus::Shown);
}

// The values come from the engine, which may have raised a margin to what the printer can print.
void ReadPanelValues(Engine& engine, PreviewBlock& block) {
    const EngineView& view = engine.View;
    const std::optional<UnitPair> paper = PageGetPhysicalSize(engine);
    const int width = paper ? paper->X : 0;
    const int height = paper ? paper->Y : 0;
    block.Value(PanelValue::PageWidth) = static_cast<u16>(width);
    block.Value(PanelValue::PageHeight) = static_cast<u16>(height);
    block.Value(PanelValue::LeftMargin) = view.LeftMargin;
    block.Value(PanelValue::TopMargin) = view.TopMargin;
    block.Value(PanelValue::RightMargin) = static_cast<u16>(std::max(width - view.TextWidth - view.LeftMargin, 0));
    block.Value(PanelValue::BottomMargin) = static_cast<u16>(std::max(height - view.TextHeight - view.TopMargin, 0));
    block.Refresh = 0;
}

// Writing the number that is there already would only lose the selection that the edit's focus made.
void ShowPageNumber(HWND panel, u16 shown) {
    BOOL read = FALSE;
    const UINT there = GetDlgItemInt(panel, IDC_PREVIEW_PAGE, &read, FALSE);
    if (!read || there != shown) SetDlgItemInt(panel, IDC_PREVIEW_PAGE, shown, FALSE);
}

// Brings the panel in step with the caret's page, which becomes the page drawn. Answers the page's block, or nothing
// when the frame has gone.
std::optional<PreviewBlock> PreparePage(HWND monitor, Engine& engine) {
    EngineView& view = engine.View;
    PaginatePastCaretPage(engine);
    if (EngineGone(engine)) return std::nullopt;
    GotoPage(engine, static_cast<u16>(view.CaretPage + 1));
    if (EngineGone(engine)) return std::nullopt;
    StatusShowPosition(engine);
    if (EngineGone(engine)) return std::nullopt;
    const PreviewView block(PreviewBlockOf(monitor));
    if (!block) return std::nullopt;
    const HWND panel = block->Panel;
    PreviewPanelEnableButtons(panel, view.CaretPage > 0, view.CaretPage + 1 < view.PageCount);
    if (block->Refresh) {
        ReadPanelValues(engine, *block);
        PreviewPanelShowValues(panel, *block);
    }
    const auto shown = static_cast<u16>(view.CaretPage + 1);
    ShowPageNumber(panel, shown);
    PrintPageBlock& page = block->Page;
    page.FirstPage = page.LastPage = shown;
    PageCalcRect(engine, page, nullptr, false, true);
    page.Target = GetDC(monitor);
    return *block;
}

void PreviewMonitorPaint(HWND monitor, Engine& engine) {
    PAINTSTRUCT paint;
    const PaintingDC dc = BeginPainting(monitor, paint);
    const auto wait = ShowWaitCursor();
    std::optional<PreviewBlock> block = PreparePage(monitor, engine);
    if (!block) return;
    // The page is drawn from a copy, so that no lock is held while the document is output or the caller draws.
    PrintPageBlock page = block->Page;
    // What the engine answers for its printer's DC while the preview is open, to the caller's output too.
    engine.View.Print.Output = page.Target;
    if (block->Output) {
        block->Output(engine.Window, &page);
    } else {
        PreviewPageShow(engine, page);
    }
}

// The window's size is at least a pixel each way, so that it can divide.
void MapForSize(HWND monitor, SIZE window) {
    PreviewEngine engine(PreviewInstanceOf(monitor));
    if (!engine) return;
    if (const std::optional<SIZE> paper = PreviewPaperSize(*engine)) PreviewMonitorMapMode(monitor, *paper, window);
}

LRESULT MonitorMessage(HWND monitor, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        PreviewStoreHandles(monitor, *static_cast<const PreviewHandles*>(
                                         reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
        return 0;
    case WM_DESTROY: SetWindowLongPtrW(monitor, kBlockWord, 0); return 0;
    case WM_SIZE: MapForSize(monitor, {LOWORD(lParam), HIWORD(lParam)}); return 0;
    case WM_PAINT: {
        if (const PreviewView block(PreviewBlockOf(monitor)); block) UpdateWindow(block->Panel);
        PreviewEngine engine(PreviewInstanceOf(monitor));
        if (engine) {
            PreviewMonitorPaint(monitor, *engine);
            return 0;
        }
        break;
    }
    default: break;
    }
    return DefWindowProcW(monitor, message, wParam, lParam);
}

}  // namespace

void PreviewMonitorMapMode(HWND monitor, SIZE paper, SIZE window) {
    const HDC dc = GetDC(monitor);
    if (!dc) return;
    const LONG width = std::max<LONG>(window.cx, 1);
    const LONG height = std::max<LONG>(window.cy, 1);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, paper.cx * kViewportExtent / width, paper.cy * kViewportExtent / height, nullptr);
    SetViewportExtEx(dc, kViewportExtent, kViewportExtent, nullptr);
    ReleaseDC(monitor, dc);
}

LRESULT CALLBACK WLPreviewMonitorWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MonitorMessage(window, message, wParam, lParam);
}
