// An import from a file or from memory: a converter of its own for the length of the call, whose notifications come
// back into this window as RtfImportItem.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <span>

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "base/scoped.h"
#include "base/user.h"
#include "core/format/caret_format.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "edit/wait_cursor.h"
#include "formats/rtf/bridge/import_state.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/control_ids.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/window_classes.h"
#include "resources/progress_ids.h"

namespace {

UniqueWindow MakeConverter(Engine& engine) {
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_CONVERTER));
    const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(engine.Window, GWLP_HINSTANCE));
    return UniqueWindow(
        CreateWindowExW(0, kConverterClass, L"", WS_CHILD, 0, 0, 0, 0, engine.Window, id, module, nullptr));
}

// The converter goes with its parent when that was destroyed while it read, and its handle then names nothing that
// this import may destroy.
void DestroyConverter(UniqueWindow& converter) {
    if (!IsWindow(converter.Get())) static_cast<void>(converter.Release());
    converter.Reset();
}

// The caret's format and what the ruler was last told, which a load or insertion gives back at its end.
struct KeptCaret {
    u16 Font;
    RunType Type;
    u8 Style;
    u8 Color;
    Alignment Align;
    VHandle ReportedTabs;
    bool Redraw;
    bool WordWrap;
};

KeptCaret KeepCaret(const EngineView& view) {
    return {.Font = view.CurFont,
            .Type = view.CurRunType,
            .Style = view.CurStyle,
            .Color = view.CurColor,
            .Align = view.CurAlign,
            .ReportedTabs = view.ReportedTabs,
            .Redraw = view.StateFlags.Has(StateFlag::Redraw),
            .WordWrap = view.DisplayFlags.Has(DisplayFlag::WordWrap)};
}

void RestoreCaret(EngineView& view, const KeptCaret& kept) {
    view.CurFont = kept.Font;
    view.CurRunType = kept.Type;
    view.CurStyle = kept.Style;
    view.CurColor = kept.Color;
    view.CurAlign = kept.Align;
    view.ReportedTabs = kept.ReportedTabs;
}

void ToPanes(const EngineView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessageW(view.HeaderPane, message, wParam, lParam);
    SendMessageW(view.FooterPane, message, wParam, lParam);
}

RtfImportResult ResultOf(LRESULT read) {
    if (read == kOpenErrorAnswer) return RtfImportResult::Failed;
    return read == kBadFormatAnswer ? RtfImportResult::NotRtf : RtfImportResult::Ok;
}

// Reads the file while the progress shows; the answer is the converter's result.
LRESULT ReadFile(Engine& engine, HWND converter, const wchar_t* file, ImportMode mode) {
    PageSetupDefaults(engine, converter, mode);
    if (!ImportStateOf(engine)) return kOpenErrorAnswer;
    ProgressDisplay progress(engine, IDS_LOAD_LABEL);
    ImportStateOf(engine)->Progress = &progress;
    const LRESULT read = SendMessageW(converter, CVM_IMPORTFILE, 0, reinterpret_cast<LPARAM>(file));
    if (RtfImportState* state = ImportStateOf(engine)) state->Progress = nullptr;
    return read;
}

// The caller's text up to its terminator: in place when the block holds one, else a terminated copy, since the
// converter reads up to the terminator and the block's end would not stop it.
class TerminatedText {
public:
    explicit TerminatedText(const wchar_t* text) : text_(text) {}
    explicit TerminatedText(HostVector<wchar_t> copy) : copy_(std::move(copy)) {}
    const wchar_t* Text() const { return text_ ? text_ : copy_.data(); }

private:
    const wchar_t* text_ = nullptr;
    HostVector<wchar_t> copy_;
};

std::optional<TerminatedText> TerminatedIn(std::span<const wchar_t> block) {
    if (std::ranges::find(block, L'\0') != block.end()) return TerminatedText(block.data());
    HostVector<wchar_t> copy;
    if (!copy.Append(block) || !copy.Append(L'\0')) return std::nullopt;
    return TerminatedText(std::move(copy));
}

}  // namespace

RtfImportResult RtfImportFile(Engine& engine, const wchar_t* file, ImportMode mode) {
    EngineView& view = engine.View;
    const KeptCaret kept = KeepCaret(view);
    UniqueWindow converter = MakeConverter(engine);
    if (!converter) return RtfImportResult::Failed;
    const bool panes = ImportHasPanes(view);
    if (panes) ToPanes(view, WLM_RESETRTFPAGE, reinterpret_cast<WPARAM>(converter.Get()), mode == ImportMode::Insert);
    const LRESULT read = ReadFile(engine, converter.Get(), file, mode);
    DestroyConverter(converter);
    if (EngineGone(engine)) return RtfImportResult::Failed;
    RtfImportFinish(engine, kept.Redraw, kept.WordWrap);
    if (EngineGone(engine)) return RtfImportResult::Failed;
    if (panes) {
        ToPanes(view, WLM_GOTODOCSTART, 0, 0);
        ToPanes(view, WLM_ENDRTFIMPORT, 0, MAKELPARAM(TRUE, kept.WordWrap));
    }
    RestoreCaret(view, kept);
    return ResultOf(read);
}

bool RtfImportMemory(Engine& engine, HGLOBAL text) {
    const GlobalView<const wchar_t> block(text);
    if (!block) return false;
    const std::optional<TerminatedText> rtf = TerminatedIn(block.Span());
    if (!rtf) return false;
    EngineView& view = engine.View;
    const bool redraw = view.StateFlags.Has(StateFlag::Redraw);
    const bool wordWrap = view.DisplayFlags.Has(DisplayFlag::WordWrap);
    const auto cursor = WaitCursorUnlessInput(view);
    UniqueWindow converter = MakeConverter(engine);
    if (!converter) return false;
    bool handed = false;
    {
        // Pasted RTF keeps its header and footer out of the panes.
        const auto panes = OverrideFlags(view.PaneFlags, PaneFlag::Broadcast, false);
        PageSetupDefaults(engine, converter.Get(), ImportMode::Insert);
        handed = ImportStateOf(engine) != nullptr;
        if (handed) SendMessageW(converter.Get(), CVM_IMPORTMEMORY, 0, reinterpret_cast<LPARAM>(rtf->Text()));
        DestroyConverter(converter);
        if (EngineGone(engine)) return handed;
        RtfImportFinish(engine, false, wordWrap);
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (redraw && !EngineGone(engine)) ViewSetRedraw(engine, true);
    return handed;
}
