// An export into a file or memory: the converter, the tables, the information and page groups, then the bodies.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/global_memory.h"
#include "base/module.h"
#include "base/user.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "formats/rtf/bridge/export_fonts.h"
#include "formats/rtf/bridge/export_info.h"
#include "formats/rtf/bridge/export_link.h"
#include "formats/rtf/bridge/rtf_export.h"
#include "include/control_ids.h"
#include "include/engine/document_messages.h"
#include "include/window_classes.h"
#include "resources/progress_ids.h"

namespace {

// The converter of one export, a hidden child that the view names while it lives, so that its notifications find it.
// A parent may ask for RTF while an import runs in the window; that import's converter is named again afterwards.
class ConverterScope {
public:
    explicit ConverterScope(Engine& engine)
        : engine_(engine),
          window_(Create(engine.Window)),
          previous_(std::exchange(engine.View.Rtf.Converter, window_.Get())) {}
    ConverterScope(const ConverterScope&) = delete;
    ConverterScope& operator=(const ConverterScope&) = delete;
    // Destroying it closes a file it still holds open, as after a refusal.
    ~ConverterScope() {
        window_.Reset();
        engine_.View.Rtf.Converter = previous_;
    }

    HWND Get() const { return window_.Get(); }

private:
    static UniqueWindow Create(HWND engine) {
        const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_CONVERTER));
        return UniqueWindow(
            CreateWindowExW(0, kConverterClass, L"", WS_CHILD, 0, 0, 0, 0, engine, id, ThisModule(), nullptr));
    }

    Engine& engine_;
    UniqueWindow window_;
    HWND previous_;
};

// Where a pane's fonts stand in the export's font map.
struct PaneFonts {
    HWND Pane = nullptr;
    u16 First = 0;
    u16 Count = 0;
};

struct ExportFonts {
    RtfExportFonts Fonts;
    u16 BodyCount = 0;
    std::array<PaneFonts, 2> Panes;  // the header's, then the footer's

    ~ExportFonts() { RtfExportFontsFree(Fonts); }
};

bool ListPaneFonts(const RtfLink& link, HWND pane, ExportFonts& fonts, PaneFonts& place) {
    place = {pane, fonts.Fonts.MapCount, 0};
    if (!pane) return true;
    if (!RtfExportFontTable(pane, fonts.Fonts, {link.Converter, link.Target})) return false;
    place.Count = static_cast<u16>(fonts.Fonts.MapCount - place.First);
    return true;
}

// The body's fonts first, then those of the header and footer panes that it lacks.
bool SendFontTable(Engine& engine, const RtfLink& link, ExportFonts& fonts) {
    if (!link.Send(CVM_DEFF, 0) || !link.Send(CVM_FONTTBL_BEGIN)) return false;
    if (!RtfExportDocFontTable(engine, fonts.Fonts, {link.Converter, link.Target})) return false;
    fonts.BodyCount = fonts.Fonts.MapCount;
    const EngineView& view = engine.View;
    return ListPaneFonts(link, view.HeaderPane, fonts, fonts.Panes[0]) &&
           ListPaneFonts(link, view.FooterPane, fonts, fonts.Panes[1]) && link.Send(CVM_FONTTBL_END);
}

bool SendColorTable(Engine& engine, const RtfLink& link) {
    const HostVector<COLORREF>& colors = engine.Doc.Colors;
    if (colors.empty()) return true;
    if (!link.Send(CVM_COLORTBL_BEGIN)) return false;
    for (size_t index = 0; index < colors.size(); ++index) {
        const CvColorEntry entry{static_cast<i32>(index), colors[index]};
        if (!link.Send(CVM_COLOR, &entry)) return false;
    }
    return link.Send(CVM_COLORTBL_END);
}

struct PaneGroup {
    UINT Begin;
    UINT End;
};
constexpr std::array<PaneGroup, 2> kPaneGroups = {
    {{CVM_HEADER_BEGIN, CVM_HEADER_END}, {CVM_FOOTER_BEGIN, CVM_FOOTER_END}}};

// A part of the map, as far as the map reaches.
std::span<const u16> PartOf(std::span<const u16> map, size_t first, size_t count) {
    first = std::min(first, map.size());
    return map.subspan(first, std::min(count, map.size() - first));
}

// Each pane writes its own lines into this converter, with its own part of the font map.
bool SendPanes(Engine& engine, const RtfLink& link, const RtfExportRequest& request, const ExportFonts& fonts,
               std::span<const u16> map) {
    for (size_t index = 0; index < kPaneGroups.size(); ++index) {
        const PaneFonts& pane = fonts.Panes[index];
        if (!pane.Pane) continue;
        const RtfExportBlock block{.Converter = link.Converter,
                                   .FontMap = PartOf(map, pane.First, pane.Count),
                                   .Target = link.Target,
                                   .Options = request.Options.Only(RtfExportFlag::IncludeHidden)};
        if (!link.Send(kPaneGroups[index].Begin)) return false;
        const bool written = SendMessageW(pane.Pane, WLM_EXPORTRTFBODY, 0, reinterpret_cast<LPARAM>(&block)) != 0;
        if (EngineGone(engine) || !written || !link.Send(kPaneGroups[index].End)) return false;
    }
    return true;
}

// The lines that make up 100 percent of the progress.
u32 LinesOf(const Engine& engine, const RtfExportRequest& request) {
    if (!request.Options.Has(RtfExportFlag::SelectionOnly)) return engine.View.LineCount;
    return engine.Selection.Last().Line - engine.Selection.First().Line + 1;
}

// Everything between the converter's start and its end; the progress is shown once the target is open.
bool SendContents(Engine& engine, const RtfLink& link, const RtfExportRequest& request) {
    ExportFonts fonts;
    ProgressDisplay progress(engine, IDS_SAVE_LABEL, LinesOf(engine, request));
    if (!SendFontTable(engine, link, fonts) || !SendColorTable(engine, link) || !RtfExportInfo(engine, link) ||
        !RtfExportPage(engine, link)) {
        return false;
    }
    const GlobalView<const u16> locked(fonts.Fonts.Map.Get());
    const std::span<const u16> map = PartOf(locked.Span(), 0, fonts.Fonts.MapCount);
    // Memory holds a part of the document, which has no header or footer.
    if (link.Target != CvTarget::Memory && !SendPanes(engine, link, request, fonts, map)) return false;
    const RtfExportBlock body{.Converter = link.Converter,
                              .FontMap = PartOf(map, 0, fonts.BodyCount),
                              .Spare = request.Spare,
                              .Target = link.Target,
                              .Options = request.Options,
                              .Selection = engine.Selection};
    return RtfExportBody(engine, &progress, body) && link.Send(CVM_EXPORT_END);
}

bool SendDocument(Engine& engine, const RtfLink& link, const RtfExportRequest& request, const wchar_t* file) {
    return link.Send(CVM_EXPORT_BEGIN, reinterpret_cast<LPARAM>(file)) && SendContents(engine, link, request);
}

bool Export(Engine& engine, const RtfExportRequest& request, const wchar_t* file) {
    const ConverterScope converter(engine);
    return converter.Get() && SendDocument(engine, {converter.Get(), request.Target}, request, file);
}

}  // namespace

SaveStatus RtfExportFile(Engine& engine, const RtfExportRequest& request) {
    if (request.Target == CvTarget::Memory)
        return Export(engine, request, nullptr) ? SaveStatus::Ok : SaveStatus::Failed;
    SafeSave save;
    if (const SaveStatus status = save.Begin(request.File, HostFileMode::Create); status != SaveStatus::Ok) {
        return status;
    }
    // The old file is replaced only by a whole new one; a commit that fails leaves it as it was, and says whether
    // another program holds it.
    if (!Export(engine, request, save.Path())) return SaveStatus::Failed;
    return save.Commit();
}

HGLOBAL RtfExportToMemory(Engine& engine) {
    EngineView& view = engine.View;
    // A text that an earlier export left untaken would be lost from sight.
    if (const HGLOBAL stale = std::exchange(view.Rtf.MemoryText, nullptr)) GlobalFree(stale);
    const RtfExportRequest request{.Options = {RtfExportFlag::IncludeHidden, RtfExportFlag::SelectionOnly},
                                   .Target = CvTarget::Memory};
    const bool exported = RtfExportFile(engine, request) == SaveStatus::Ok;
    UniqueGlobal text(std::exchange(view.Rtf.MemoryText, nullptr));
    return exported ? text.Release() : nullptr;
}
