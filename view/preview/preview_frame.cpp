// The preview's frame: it makes the panel and the page window, and keeps the page at the paper's proportions beside
// the panel whenever its size changes.
#include <algorithm>

#include "base/drawing.h"
#include "base/module.h"
#include "base/user.h"
#include "core/device/device_table.h"
#include "core/device/page_geometry.h"
#include "core/pages/repaginate.h"
#include "include/control_ids.h"
#include "include/engine/page_messages.h"
#include "include/preview_messages.h"
#include "include/window_classes.h"
#include "resources/preview_ids.h"
#include "view/preview/preview.h"
#include "view/preview/preview_parts.h"
#include "view/print/page_output.h"

namespace {

// Between the page window and the frame's edges, and the least the page window shrinks to.
constexpr int kPageGap = 10;
constexpr int kLeastPage = 10;

// One side of the page from the other, at the paper's proportions, the fraction dropped.
int Proportional(int side, LONG times, LONG over) {
    return static_cast<int>(i64{side} * times / over);
}

HWND HeaderOf(const Engine& engine, HWND given) {
    if (given || !engine.View.PaneFlags.Has(PaneFlag::Broadcast)) return given;
    return engine.View.HeaderPane;
}

HWND FooterOf(const Engine& engine, HWND given) {
    if (given || !engine.View.PaneFlags.Has(PaneFlag::Broadcast)) return given;
    return engine.View.FooterPane;
}

i32 DocHeightOf(HWND pane) {
    return IsWindow(pane) ? static_cast<i32>(SendMessageW(pane, WLM_GETDOCHEIGHT, 0, 0)) : 0;
}

// The page body leaves room for the header and footer printed with it; pages counted for another body are counted
// again.
void TakePageBody(Engine& engine, const PrintPageBlock& page) {
    const i32 header = DocHeightOf(HeaderOf(engine, page.Header));
    const i32 footer = DocHeightOf(FooterOf(engine, page.Footer));
    const i32 before = engine.View.Pages.BodyHeight;
    ViewCalcPageBody(engine.View, header, footer);
    if (engine.View.Pages.BodyHeight != before) ViewMarkRepaginateFromStart(engine);
}

HWND CreatePanel(HWND frame, const PreviewHandles& handles) {
    return CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(IDD_PREVIEW_PANEL), frame, WLPreviewPanelWndFn,
                              reinterpret_cast<LPARAM>(&handles));
}

// As high as the engine's visible text, centred in the frame; the frame's first layout fits it in.
HWND CreateMonitor(HWND frame, const Engine& engine, SIZE paper, const PreviewHandles& handles) {
    const RECT client = ClientRectOf(frame);
    const int height = std::max<int>(engine.View.TextRect.bottom, 1);
    const int width = std::max(Proportional(height, paper.cx, paper.cy), 1);
    return CreateWindowExW(0, kPreviewMonitorClass, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, (client.right - width) / 2,
                           (client.bottom - height) / 2, width, height, frame,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PREVIEWMONITOR)), ThisModule(),
                           const_cast<PreviewHandles*>(&handles));
}

// Everything but the block itself waits for the printer's information context: without one the frame stays empty.
void FillFrame(HWND frame, Engine& engine, const PreviewCreateBlock& create, const PreviewHandles& handles) {
    const std::optional<SIZE> paper = PreviewPaperSize(engine);
    if (!paper) return;
    {
        const PreviewView block(handles.Block);
        if (!block) return;
        block->Output = create.Output;
        block->Page.Header = create.Header;
        block->Page.Footer = create.Footer;
        TakePageBody(engine, block->Page);
        PageCalcRect(engine, block->Page, nullptr, false, true);
        block->PanelProc = WLPreviewPanelWndFn;
        block->Refresh = 1;
    }
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(frame);
    const HWND panel = CreatePanel(frame, handles);
    // There before the page edit takes the focus, which selects it.
    SetDlgItemInt(panel, IDC_PREVIEW_PAGE, engine.View.CaretPage + 1U, FALSE);
    const HWND monitor = CreateMonitor(frame, engine, *paper, handles);
    if (const PreviewView block(handles.Block); block) {
        block->Panel = panel;
        block->Monitor = monitor;
        block->Page.Target = monitor ? GetDC(monitor) : nullptr;
    }
    // A size that came while the frame was being shown found no page window to lay out.
    PreviewFrameSize(frame);
    PostMessageW(frame, PVM_FOCUSPAGEEDIT, 0, 0);
}

LRESULT PreviewFrameCreate(HWND frame, const CREATESTRUCTW& creation) {
    const auto* create = static_cast<const PreviewCreateBlock*>(creation.lpCreateParams);
    if (!create) return -1;
    UniqueGlobal block = GlobalAllocate(sizeof(PreviewBlock));
    if (!block) return -1;
    const PreviewHandles handles{create->Instance, block.Get()};
    PreviewStoreHandles(frame, handles);
    block.Release();
    PreviewEngine engine(handles.Instance);
    if (!engine) return 0;
    // The page window, painted while the frame is still being made, shows the preview's page already.
    engine->View.PreviewWindow = frame;
    FillFrame(frame, *engine, *create, handles);
    return 0;
}

void FrameDestroyed(HWND frame) {
    const HGLOBAL handle = PreviewBlockOf(frame);
    SetWindowLongPtrW(frame, kBlockWord, 0);
    if (const PreviewView block(handle); block) {
        for (const HBITMAP bitmap : block->Bitmaps) DeleteObject(bitmap);
    }
    GlobalFree(handle);
}

struct Layout {
    HWND Monitor = nullptr;
    int PanelWidth = 0;
};

Layout LayoutOf(HWND frame) {
    const PreviewView block(PreviewBlockOf(frame));
    return block ? Layout{block->Monitor, block->PanelWidth} : Layout{};
}

HWND PanelOf(HWND frame) {
    const PreviewView block(PreviewBlockOf(frame));
    return block ? block->Panel : nullptr;
}

HWND MonitorOf(HWND frame) {
    return LayoutOf(frame).Monitor;
}

LRESULT FrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return PreviewFrameCreate(frame, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) PreviewFrameSize(frame);
        return 0;
    case WM_SETFOCUS:
        if (const HWND panel = PanelOf(frame)) SetFocus(panel);
        return 0;
    case PVM_FOCUSPAGEEDIT:
        if (const HWND panel = PanelOf(frame)) SetFocus(GetDlgItem(panel, IDC_PREVIEW_PAGE));
        return 0;
    case PVM_REPAINT:
        if (const HWND monitor = MonitorOf(frame)) RepaintNow(monitor);
        return 0;
    case WM_NCDESTROY: FrameDestroyed(frame); break;
    default: break;
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

}  // namespace

std::optional<SIZE> PreviewPaperSize(const Engine& engine) {
    const HDC context = DeviceGetIC(engine.View.DeviceIndex);
    if (!context) return std::nullopt;
    const SIZE paper = MeasureDevicePage(context).Physical;
    return SIZE{std::max<LONG>(paper.cx, 1), std::max<LONG>(paper.cy, 1)};
}

void PreviewFrameSize(HWND frame) {
    const Layout layout = LayoutOf(frame);
    if (!layout.Monitor) return;
    PreviewEngine engine(PreviewInstanceOf(frame));
    if (!engine) return;
    const std::optional<SIZE> paper = PreviewPaperSize(*engine);
    if (!paper) return;
    const RECT client = ClientRectOf(frame);
    int height = std::max<int>(client.bottom - kPageGap, kLeastPage);
    int width = Proportional(height, paper->cx, paper->cy);
    const int room = client.right - layout.PanelWidth - kPageGap;
    if (width > room) {
        width = std::max(room, kLeastPage);
        height = Proportional(width, paper->cy, paper->cx);
    }
    width = std::max(width, kLeastPage);
    height = std::max(height, kLeastPage);
    const int x = std::max<int>((client.right - width) / 2, layout.PanelWidth);
    MoveWindow(layout.Monitor, x, (client.bottom - height) / 2, width, height, TRUE);
}

void PreviewPageSetupChanged(Engine& engine) {
    const HWND frame = engine.View.PreviewWindow;
    if (!IsWindow(frame)) return;
    if (const PreviewView block(PreviewBlockOf(frame)); block) block->Refresh = 1;
    PreviewFrameSize(frame);
}

LRESULT CALLBACK WLPreviewWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return FrameMessage(window, message, wParam, lParam);
}
