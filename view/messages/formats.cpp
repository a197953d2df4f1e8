// The current format and the paragraph's settings at the caret.
#include "base/gdi.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_info.h"
#include "core/format/font_requests.h"
#include "core/layout/char_attributes.h"
#include "core/upcalls.h"
#include "edit/tab_stops.h"
#include "edit/view_commands.h"
#include "include/engine/format_messages.h"
#include "view/dispatch.h"
#include "view/para_tab_block.h"

namespace {

LRESULT OnNotifyTabs(Engine& engine, const MessageArgs&) {
    NotifyRulerTabs(engine);
    return 0;
}

// The caller owns the block.
LRESULT ParaGetTabs(Engine& engine, const MessageArgs& args) {
    auto* target = reinterpret_cast<HGLOBAL*>(args.LParam);
    const LineRef line = CaretLineOf(engine);
    if (!target || !line) return 0;
    UniqueGlobal block = ParaBuildTabBlock(engine, *line);
    *target = block.Release();
    return *target != nullptr;
}

LRESULT ViewAddTabStop(Engine& engine, const MessageArgs& args) {
    ParaRequest request{.Position = static_cast<i32>(args.LParam),
                        .Kind = static_cast<TabKind>(LOBYTE(args.WParam)),
                        .Options = {ParaRequestFlag::InUnits, ParaRequestFlag::Relayout, ParaRequestFlag::AreaChecks}};
    return SelectionForEachParagraph(engine, ParaAddTab, request);
}

LRESULT ViewDeleteTabStop(Engine& engine, const MessageArgs& args) {
    ParaRequest request{.Position = static_cast<i32>(args.LParam), .Options = ParaRequestFlag::Relayout};
    return SelectionForEachParagraph(engine, ParaDeleteTab, request);
}

LRESULT ViewMoveTabStop(Engine& engine, const MessageArgs& args) {
    auto* record = reinterpret_cast<TabMoveRecord*>(args.LParam);
    if (!record) return 0;
    ParaRequest request{.Options = ParaRequestFlag::Relayout, .Move = record};
    return SelectionForEachParagraph(engine, ParaMoveTab, request);
}

LRESULT ViewSetIndents(Engine& engine, const MessageArgs& args) {
    auto* record = reinterpret_cast<IndentMoveRecord*>(args.LParam);
    if (!record) return 0;
    ParaRequest request{.Indent = record};
    return SelectionForEachParagraph(engine, ParaMoveIndent, request);
}

LRESULT ViewSetParaTabs(Engine& engine, const MessageArgs& args) {
    ParaRequest request{.Options = {ParaRequestFlag::Relayout, ParaRequestFlag::BlockInUnits},
                        .Block = reinterpret_cast<const ParaTabBlock*>(args.LParam)};
    return SelectionForEachParagraph(engine, ParaSetTabs, request);
}

LRESULT OnSetDefaultTab(Engine& engine, const MessageArgs& args) {
    ViewSetDefaultTab(engine, static_cast<u16>(args.WParam));
    return 0;
}

u16 FontIndex(WPARAM value) {
    return static_cast<u16>(value);
}

// The caller deletes the font.
LRESULT OnGetFontHandle(Engine& engine, const MessageArgs& args) {
    const FontSide side = args.LParam ? FontSide::Device : FontSide::Screen;
    return reinterpret_cast<LRESULT>(FontTableCreateFont(engine, FontIndex(args.WParam), side).Release());
}

LRESULT FillFormat(const std::optional<FontParam>& format, LPARAM target) {
    auto* param = reinterpret_cast<FontParam*>(target);
    if (!format || !param) return 0;
    *param = *format;
    return 1;
}

LRESULT OnGetCharFormat(Engine& engine, const MessageArgs& args) {
    if (engine.View.OptionFlags.Has(OptionFlag::EditPending)) return 0;
    return FillFormat(FontGetInfo(engine, FontIndex(args.WParam)), args.LParam);
}

LRESULT OnGetDisplayCharFormat(Engine& engine, const MessageArgs& args) {
    return FillFormat(FontGetInfoScreen(engine, FontIndex(args.WParam)), args.LParam);
}

LRESULT OnGetScreenFontType(Engine& engine, const MessageArgs& args) {
    return FontGetRecordFlag(engine, FontIndex(args.WParam)) ? 1 : 0;
}

LRESULT OnSetCharFormat(Engine& engine, const MessageArgs& args) {
    const auto* request = reinterpret_cast<const FontParam*>(args.LParam);
    return request && ViewSetFontInfo(engine, FormatMask::FromWord(LOWORD(args.WParam)), *request) ? 1 : 0;
}

LRESULT OnSetFont(Engine& engine, const MessageArgs& args) {
    const FontRedraw redraw = LOWORD(args.LParam) ? FontRedraw::Yes : FontRedraw::No;
    const FontHeightOn heightOn = HIWORD(args.LParam) & 1 ? FontHeightOn::Printer : FontHeightOn::Screen;
    ViewSetFont(engine, reinterpret_cast<HFONT>(args.WParam), redraw, heightOn);
    return 0;
}

LRESULT OnSetCharStyle(Engine& engine, const MessageArgs& args) {
    return ViewSetCharAttributes(engine, LOWORD(args.WParam), static_cast<COLORREF>(args.LParam)) ? 1 : 0;
}

// Only an input field edited in place keeps the alignment; a pending edit does not.
LRESULT OnSetAlignment(Engine& engine, const MessageArgs& args) {
    if (!engine.View.StateFlags.Has(StateFlag::Locked)) ViewSetParaAlign(engine, LOWORD(args.WParam));
    return 0;
}

LRESULT OnSetSpacing(Engine& engine, const MessageArgs& args) {
    ViewSetLineSpacing(engine, LOWORD(args.WParam));
    return 0;
}

constexpr LRESULT kNoColor = -1;

// An index at or past the table's end has no colour.
LRESULT OnGetColor(Engine& engine, const MessageArgs& args) {
    const u16 index = FontIndex(args.WParam) == kCurrentIndex ? engine.View.CurColor : FontIndex(args.WParam);
    if (index >= engine.Doc.ColorCount()) return kNoColor;
    return static_cast<LRESULT>(engine.Doc.Colors[index]);
}

constexpr MessageRow kFormatRows[] = {
    {WLM_GETALIGNMENT, Gate::None, AnswerViewField<&EngineView::CurAlign>},
    {WLM_GETCOLORINDEX, Gate::None, AnswerViewField<&EngineView::CurColor>},
    {WLM_GETCHARSTYLE, Gate::None, AnswerViewField<&EngineView::CurStyle>},
    {WLM_GETCOLOR, Gate::None, OnGetColor},
    {WLM_SETALIGNMENT, Gate::Own, OnSetAlignment},
    {WLM_SETSPACING, Gate::Unlocked, OnSetSpacing},
    {WLM_GETDEFAULTTAB, Gate::None, AnswerViewField<&EngineView::DefaultTab>},
    {WLM_GETSPACING, Gate::None, AnswerViewField<&EngineView::CurSpacing>},
    {WLM_GETRUNTYPE, Gate::None, AnswerViewField<&EngineView::CurRunType>},
    {WLM_GETCURFONTINDEX, Gate::None, AnswerViewField<&EngineView::CurFont>},
    {WLM_NOTIFYTABS, Gate::None, OnNotifyTabs},
    {WLM_GETPARATABS, Gate::Common, ParaGetTabs},
    {WLM_ADDTABSTOP, Gate::Common, ViewAddTabStop},
    {WLM_DELETETABSTOP, Gate::Common, ViewDeleteTabStop},
    {WLM_MOVETABSTOP, Gate::Common, ViewMoveTabStop},
    {WLM_MOVEINDENT, Gate::Common, ViewSetIndents},
    {WLM_SETPARATABS, Gate::Common, ViewSetParaTabs},
    {WLM_SETDEFAULTTAB, Gate::Unlocked, OnSetDefaultTab},
    {WLM_GETFONTHANDLE, Gate::None, OnGetFontHandle},
    {WLM_GETCHARFORMAT, Gate::None, OnGetCharFormat},
    {WLM_GETDISPLAYCHARFORMAT, Gate::None, OnGetDisplayCharFormat},
    {WLM_GETSCREENFONTTYPE, Gate::None, OnGetScreenFontType},
    {WLM_SETCHARFORMATEX, Gate::None, OnSetCharFormat},
    {WLM_SETFONTEX, Gate::None, OnSetFont},
    {WLM_SETCHARSTYLE, Gate::Common, OnSetCharStyle},
};

}  // namespace

MessageFamily FormatMessages() {
    return kFormatRows;
}
