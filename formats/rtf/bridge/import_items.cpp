// What each notification of the converter does to the document, one row for each code.
#include <algorithm>
#include <cstdlib>

#include "core/progress_display.h"
#include "core/upcalls.h"
#include "edit/tab_insert.h"
#include "formats/rtf/bridge/import_colors.h"
#include "formats/rtf/bridge/import_fields.h"
#include "formats/rtf/bridge/import_info.h"
#include "formats/rtf/bridge/import_paragraph.h"
#include "formats/rtf/bridge/import_pictures.h"
#include "formats/rtf/bridge/import_state.h"
#include "formats/rtf/bridge/import_text.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "formats/rtf/bridge/rtf_units.h"
#include "include/engine/document_messages.h"

namespace {

constexpr LRESULT kFailed = -1;

// Where a code goes when the window has header and footer panes.
enum class Route : u8 {
    Here,
    Shared,   // to both panes and here: fonts, colours and the page belong to all three
    Content,  // to the pane that takes the header's or footer's content, else here
};

// Whether a code applies the page values waiting since the set-up.
enum class Page : u8 { Keep, Apply, UnlessStylesheet, UnlessGroups };

// Where a code acts at all.
enum class Scope : u8 {
    Anywhere,
    Body,      // outside headers and footers
    BodyText,  // outside the stylesheet, headers and footers
};

using ItemHandler = LRESULT (*)(Engine& engine, RtfImportState& state);

// HandleRow reads a row from left to right: it routes the code, applies the waiting page values,
// checks the scope and then calls the handler. The page column therefore takes effect even when
// the scope keeps the handler from running or the row has none.
struct ItemRow {
    WORD Code;
    Route Where;
    Page Pages;
    Scope Acts;
    ItemHandler Handler;  // null: nothing to do
};

// For notifications whose value is a plain number; for others the same value is the address of a
// record, which this cast would cut short on 64-bit Windows. The sign is kept, as Margin needs.
int NumberOf(const RtfImportState& state) {
    return static_cast<int>(ImportEventValue(state));
}

LRESULT Done() {
    return 0;
}

// The groups that content inside is dropped from: a header's or footer's variants, a plain one without panes to
// take it, and the stylesheet. A group's end never takes its depth below 0, so damaged input cannot hide all that
// follows.
using GroupDepth = i16 RtfImportState::*;

// Groups are counted rather than flagged, so that the end of an inner one does not end the outer:
// two begins and one end leave a depth of 1, which is still inside.
template <GroupDepth Depth>
LRESULT Enter(Engine&, RtfImportState& state) {
    ++(state.*Depth);
    return Done();
}

template <GroupDepth Depth>
LRESULT Leave(Engine&, RtfImportState& state) {
    state.*Depth = static_cast<i16>(std::max(0, state.*Depth - 1));
    return Done();
}

bool HasPanes(const Engine& engine) {
    return ImportHasPanes(engine.View);
}

// A plain header or footer goes to its pane while the window has panes.
template <GroupDepth Depth, ImportFlag ToPane>
LRESULT PlainBegin(Engine& engine, RtfImportState& state) {
    // Without panes the header counts as a group, and the scope of a row drops its content. With
    // panes the depth is left alone and the flag makes RouteToPanes send the content on. The left,
    // right and first-page variants use Enter directly, so their content is dropped with or
    // without panes.
    if (!HasPanes(engine)) return Enter<Depth>(engine, state);
    state.Flags.Set(ToPane);
    return Done();
}

template <GroupDepth Depth, ImportFlag ToPane>
LRESULT PlainEnd(Engine& engine, RtfImportState& state) {
    // The end asks the same question as the begin, so that it undoes what the begin did: the depth
    // without panes, the flag with them.
    if (!HasPanes(engine)) return Leave<Depth>(engine, state);
    state.Flags.Clear(ToPane);
    return Done();
}

// Pointers to members let one pair of templates serve all three depths; each use in the table
// names the counter it works on.
constexpr GroupDepth kHeader = &RtfImportState::HeaderDepth;
constexpr GroupDepth kFooter = &RtfImportState::FooterDepth;
constexpr GroupDepth kStylesheet = &RtfImportState::StyleDepth;

// Fonts and colours.

LRESULT FontTableBegin(Engine&, RtfImportState& state) {
    // A second font table in the same RTF starts again from an empty one. When memory is refused
    // Fonts is null, and the entries and font switches that follow then do nothing and answer 0.
    state.Fonts = ImportFontTableInit();
    return state.Fonts ? 0 : kFailed;
}

LRESULT FontTableEntry(Engine&, RtfImportState& state) {
    const auto* entry = ImportEventRecord<CvFontEntry>(state);
    if (!state.Fonts || !entry) return Done();
    // An entry without a table or a record counts as handled; failure is answered just for refused
    // memory.
    return ImportFontTableAdd(*state.Fonts, *entry) ? 0 : kFailed;
}

// The reader takes the character set of the font that a text's \f names from the description answered.
LRESULT FontSwitch(Engine&, RtfImportState& state) {
    const auto* run = ImportEventRecord<CvTextRun>(state);
    if (!state.Fonts || !run) return 0;
    LOGFONTW font{};
    // The description is built in a local, so a number that the table does not know leaves the
    // previous answer as it was. The styles are 0 because the character set, which is what the
    // reader wants, does not depend on them.
    if (!ImportFontMapToEngine(*state.Fonts, state.PrinterIC, run->Font, run->Size, 0, font)) return 0;
    state.FontAnswer = font;
    // The answer is the address of the copy in the state, since the local is gone when this
    // returns. The next successful switch overwrites it.
    return reinterpret_cast<LRESULT>(&state.FontAnswer);
}

LRESULT ColorTableBegin(Engine& engine, RtfImportState& state) {
    return ImportColorTableBegin(engine, state) ? 0 : kFailed;
}

LRESULT Color(Engine& engine, RtfImportState& state) {
    const auto* entry = ImportEventRecord<CvColorEntry>(state);
    // The condition groups as (no entry, or entry added): a missing record is a success, and only
    // a refused one fails.
    return !entry || ImportColorAdd(engine, state, *entry) ? 0 : kFailed;
}

// The page, in twips. A margin counts by its magnitude.
using PageValue = u16 RtfPage::*;

// The value is merely noted in twips. The layout changes when a later row with a page column other
// than Keep has PageMetricsFromTwips run, so sizes and margins may arrive in any order before
// that.
template <PageValue Value>
LRESULT PaperSize(Engine&, RtfImportState& state) {
    state.Page.*Value = static_cast<u16>(NumberOf(state));
    return Done();
}

template <PageValue Value>
LRESULT Margin(Engine&, RtfImportState& state) {
    // A margin of -1440 twips is stored as 1440, one inch.
    state.Page.*Value = static_cast<u16>(std::abs(NumberOf(state)));
    return Done();
}

LRESULT DefaultTab(Engine& engine, RtfImportState& state) {
    EngineView& view = engine.View;
    const int units = std::clamp(UnitsFromTwips(view.Unit, NumberOf(state)), 0, 0xFFFF);
    // A default tab is at least one unit and one pixel wide: 0 or negative twips give 0 units,
    // which become 1. The pixels are worked out from the stored units, not from the twips, so that
    // both fields describe the same width after clamping.
    view.DefaultTab = static_cast<u16>(std::max(units, 1));
    const int pixels = UnitsToDevX(view.Unit, engine.Device().Scale(), view.DefaultTab);
    view.DefaultTabPx = static_cast<u16>(std::clamp(pixels, 1, 0xFFFF));
    return Done();
}

// The document information.

template <InfoText Which>
LRESULT InfoString(Engine& engine, RtfImportState& state) {
    const auto* text = ImportEventRecord<CvString>(state);
    // A missing record leaves the stored text alone, whereas a record with an empty text replaces
    // it by an empty one.
    return text ? ImportInfoText(engine, Which, *text) : Done();
}

template <InfoText Which>
LRESULT InfoDate(Engine& engine, RtfImportState& state) {
    const auto* date = ImportEventRecord<CvDate>(state);
    return date ? ImportInfoDate(engine, Which, *date) : Done();
}

LRESULT EngineVersion(Engine& engine, RtfImportState& state) {
    engine.View.DocInfo.Version = static_cast<u32>(ImportEventValue(state));
    return Done();
}

// The code names mislead here: CVN_VERSION brings the save count, and CVN_VERN brings the value
// that EngineVersion stores.
LRESULT SaveCount(Engine& engine, RtfImportState& state) {
    engine.View.DocInfo.SaveCount = static_cast<u32>(ImportEventValue(state));
    return Done();
}

// Paragraphs.

template <Alignment Which>
LRESULT Align(Engine& engine, RtfImportState&) {
    ImportAlign(engine, Which);
    return Done();
}

LRESULT Spacing(Engine& engine, RtfImportState& state) {
    ImportSpacing(engine, NumberOf(state));
    return Done();
}

template <IndentWord Word>
LRESULT Indent(Engine& engine, RtfImportState& state) {
    return ImportIndent(engine, state, Word, NumberOf(state));
}

// A kind belongs to the stop that follows it, so it is dropped wherever that stop is: a header's right stop would
// otherwise turn the body's first stop into one.
template <TabKind Kind>
LRESULT TabKindNext(Engine&, RtfImportState& state) {
    state.PendingTab = Kind;
    return Done();
}

LRESULT TabStopAt(Engine& engine, RtfImportState& state) {
    return ImportTabStop(engine, state, NumberOf(state));
}

// A tab within the outermost result belongs to the field's value. Elsewhere the result collected
// so far goes in first, or its text would land behind the tab. That insertion can end with the
// window gone, hence the check before the document is touched again. A tab inside an instruction
// is not inserted at all.
LRESULT Tab(Engine& engine, RtfImportState& state) {
    if (ImportFieldTakesTab(state)) return Done();
    const LRESULT flushed = ImportPendingResult(engine, state);
    if (EngineGone(engine) || state.Flags.Has(ImportFlag::InInstruction)) return flushed;
    return TextInsertTab(engine, Interactive::No, WithUndo::No) ? flushed : kFailed;
}

// A paragraph's end or a line break, which a field that holds lines may keep in its value.
template <BreakKind Kind>
LRESULT Break(Engine& engine, RtfImportState& state) {
    // A field that holds lines takes the break even between its instruction and its result, where
    // it is simply dropped. For other fields the pending result is inserted first, to stay in
    // front of the break. The break is still made when that insertion failed, and the earlier
    // failure is the one answered.
    if (ImportFieldTakesBreak(state)) return Done();
    const LRESULT flushed = ImportPendingResult(engine, state);
    if (EngineGone(engine)) return flushed;
    const LRESULT broken = ImportBreak(engine, state, Kind);
    return flushed != 0 ? flushed : broken;
}

// A table row becomes one line of text: Cell puts a space for each cell, and the row's end is a
// line break, not a paragraph's end.
LRESULT RowEnd(Engine& engine, RtfImportState& state) {
    return ImportBreak(engine, state, BreakKind::Line);
}

// The paragraph property is imported as a paragraph break, not as a page break; within a field it
// is passed over.
LRESULT PageBreakBefore(Engine& engine, RtfImportState& state) {
    return state.FieldDepth == 0 ? ImportBreak(engine, state, BreakKind::Paragraph) : Done();
}

LRESULT PageBreak(Engine& engine, RtfImportState&) {
    return ImportPageBreak(engine);
}

// A table's cells stand apart by a space.
LRESULT Cell(Engine& engine, RtfImportState& state) {
    // The rest of the run stays zero, so the space names no size or style of its own.
    CvTextRun blank{};
    blank.Text = L" ";
    blank.Length = 1;
    return RtfImportCharFormat(engine, state, blank);
}

// Text and fields.

LRESULT Text(Engine& engine, RtfImportState& state) {
    const auto* run = ImportEventRecord<CvTextRun>(state);
    return run ? ImportTextPiece(engine, state, *run) : Done();
}

template <bool Begins>
LRESULT Instruction(Engine&, RtfImportState& state) {
    ImportInstruction(state, Begins);
    return Done();
}

template <bool Begins>
LRESULT Result(Engine&, RtfImportState& state) {
    ImportResult(state, Begins);
    return Done();
}

LRESULT MultiLine(Engine&, RtfImportState& state) {
    ImportFieldMultiLine(state);
    return Done();
}

LRESULT FieldWidth(Engine& engine, RtfImportState& state) {
    ImportFieldWidth(engine, state, NumberOf(state));
    return Done();
}

// Unlike the depths, a flag does not count: the first end clears it, however many begins came
// before.
template <ImportFlag Flag, bool On>
LRESULT SetFlag(Engine&, RtfImportState& state) {
    state.Flags.Set(Flag, On);
    return Done();
}

// Pictures. Metafile bits are the engine's wherever the picture stands, so they are freed in a header too.

LRESULT Bitmap(Engine& engine, RtfImportState& state) {
    const auto* picture = ImportEventRecord<CvPicture>(state);
    // A picture without a record is a failure, unlike a text without one, which Text answers with
    // 0.
    return picture ? ImportBitmap(engine, *picture) : kFailed;
}

LRESULT Metafile(Engine& engine, RtfImportState& state) {
    // The record is taken as writable, because the handle in it has to be cleared once the bits
    // are freed.
    auto* picture = reinterpret_cast<CvPicture*>(ImportEventValue(state));
    if (!picture) return kFailed;
    // The scope of this row is Anywhere, so the check for headers and footers is made here; with a
    // scope of Body the handler would not run there and the bits would stay allocated.
    if (OutsideHeaderFooter(state)) return ImportMetafile(engine, *picture);
    if (picture->MetafileBits) GlobalFree(picture->MetafileBits);
    picture->MetafileBits = nullptr;
    return Done();
}

LRESULT Progress(Engine&, RtfImportState& state) {
    if (state.Progress) state.Progress->Show(static_cast<unsigned>(NumberOf(state)));
    return Done();
}

LRESULT AnswerBadFormat(Engine&, RtfImportState&) {
    return kBadFormatAnswer;
}

LRESULT AnswerOpenError(Engine&, RtfImportState&) {
    return kOpenErrorAnswer;
}

using enum Route;
using enum Page;
using enum Scope;

// One row for a code, as the search stops at the first match. The begin and end of a plain header
// or footer must stay Here: routed as Content, the end would go to the pane, the flag in this
// window would never be cleared, and the body after it would land in the pane too. Rows that begin
// content apply the page values, and the ends that match them keep them as they are. A row with a
// null handler marks a code that is known and changes nothing in this window's document.
constexpr ItemRow kItems[] = {
    {CVN_BADFORMAT, Here, Keep, Anywhere, AnswerBadFormat},
    {CVN_OPENERROR, Here, Keep, Anywhere, AnswerOpenError},
    {CVN_FONTENTRY, Shared, Keep, Anywhere, FontTableEntry},
    {CVN_FONTTBL_BEGIN, Shared, Keep, Anywhere, FontTableBegin},
    {CVN_STYLESHEET_BEGIN, Here, Keep, Anywhere, Enter<kStylesheet>},
    {CVN_STYLESHEET_END, Here, Keep, Anywhere, Leave<kStylesheet>},
    {CVN_HEADER_BEGIN, Here, Apply, Anywhere, PlainBegin<kHeader, ImportFlag::HeaderContent>},
    {CVN_HEADER_END, Here, Keep, Anywhere, PlainEnd<kHeader, ImportFlag::HeaderContent>},
    {CVN_HEADERL_BEGIN, Here, Apply, Anywhere, Enter<kHeader>},
    {CVN_HEADERL_END, Here, Keep, Anywhere, Leave<kHeader>},
    {CVN_HEADERR_BEGIN, Here, Apply, Anywhere, Enter<kHeader>},
    {CVN_HEADERR_END, Here, Keep, Anywhere, Leave<kHeader>},
    {CVN_HEADERF_BEGIN, Here, Apply, Anywhere, Enter<kHeader>},
    {CVN_HEADERF_END, Here, Keep, Anywhere, Leave<kHeader>},
    {CVN_FOOTER_BEGIN, Here, Apply, Anywhere, PlainBegin<kFooter, ImportFlag::FooterContent>},
    {CVN_FOOTER_END, Here, Keep, Anywhere, PlainEnd<kFooter, ImportFlag::FooterContent>},
    {CVN_FOOTERL_BEGIN, Here, Apply, Anywhere, Enter<kFooter>},
    {CVN_FOOTERL_END, Here, Keep, Anywhere, Leave<kFooter>},
    {CVN_FOOTERR_BEGIN, Here, Apply, Anywhere, Enter<kFooter>},
    {CVN_FOOTERR_END, Here, Keep, Anywhere, Leave<kFooter>},
    {CVN_FOOTERF_BEGIN, Here, Apply, Anywhere, Enter<kFooter>},
    {CVN_FOOTERF_END, Here, Keep, Anywhere, Leave<kFooter>},
    {CVN_VERN, Here, Keep, Anywhere, EngineVersion},
    {CVN_VERSION, Here, Keep, Anywhere, SaveCount},
    {CVN_TITLE, Here, Keep, Anywhere, InfoString<InfoText::Title>},
    {CVN_SUBJECT, Here, Keep, Anywhere, InfoString<InfoText::Subject>},
    {CVN_OPERATOR, Here, Keep, Anywhere, InfoString<InfoText::Operator>},
    {CVN_AUTHOR, Here, Keep, Anywhere, InfoString<InfoText::Author>},
    {CVN_KEYWORDS, Here, Keep, Anywhere, InfoString<InfoText::Keywords>},
    {CVN_DOCCOMM, Here, Keep, Anywhere, InfoString<InfoText::Comment>},
    {CVN_CREATIM, Here, Keep, Anywhere, InfoDate<InfoText::Created>},
    {CVN_REVTIM, Here, Keep, Anywhere, InfoDate<InfoText::Revised>},
    {CVN_PRINTIM, Here, Keep, Anywhere, InfoDate<InfoText::Printed>},
    {CVN_PAPERW, Shared, Keep, Anywhere, PaperSize<&RtfPage::PaperWidth>},
    {CVN_PAPERH, Shared, Keep, Anywhere, PaperSize<&RtfPage::PaperHeight>},
    {CVN_MARGL, Shared, Keep, Anywhere, Margin<&RtfPage::Left>},
    {CVN_MARGR, Shared, Keep, Anywhere, Margin<&RtfPage::Right>},
    {CVN_MARGT, Shared, Keep, Anywhere, Margin<&RtfPage::Top>},
    {CVN_MARGB, Shared, Keep, Anywhere, Margin<&RtfPage::Bottom>},
    {CVN_DEFTAB, Shared, Keep, Anywhere, DefaultTab},
    {CVN_PARD, Content, UnlessStylesheet, Anywhere, ImportParagraphDefaults},
    {CVN_QL, Content, Keep, Body, Align<Alignment::Left>},
    {CVN_QR, Content, Keep, Body, Align<Alignment::Right>},
    {CVN_QC, Content, Keep, Body, Align<Alignment::Centre>},
    {CVN_QJ, Content, Keep, Body, Align<Alignment::Justify>},
    {CVN_LI, Content, UnlessGroups, BodyText, Indent<IndentWord::Left>},
    {CVN_RI, Content, UnlessGroups, BodyText, Indent<IndentWord::Right>},
    {CVN_SL, Content, Keep, Body, Spacing},
    {CVN_TQR, Content, Keep, BodyText, TabKindNext<TabKind::Right>},
    {CVN_TQC, Content, Keep, BodyText, TabKindNext<TabKind::Centre>},
    {CVN_TQDEC, Content, Keep, BodyText, TabKindNext<TabKind::Decimal>},
    {CVN_TX, Content, Keep, BodyText, TabStopAt},
    {CVN_TEXT, Content, Apply, Body, Text},
    {CVN_COLORTBL_BEGIN, Shared, Keep, Anywhere, ColorTableBegin},
    {CVN_COLOR, Shared, Keep, Anywhere, Color},
    {CVN_TAB, Content, Apply, Body, Tab},
    {CVN_PAR, Content, UnlessStylesheet, Body, Break<BreakKind::Paragraph>},
    {CVN_FIELD_BEGIN, Content, Apply, Body, ImportFieldBegin},
    {CVN_FIELD_END, Content, Keep, Body, ImportFieldEnd},
    {CVN_PROGRESS, Here, Keep, Anywhere, Progress},
    {CVN_FLDINST, Content, Keep, Body, Instruction<true>},
    {CVN_FLDINST_END, Content, Keep, Body, Instruction<false>},
    {CVN_FLDRSLT, Content, Keep, Body, Result<true>},
    {CVN_FLDRSLT_END, Content, Keep, Body, Result<false>},
    {CVN_DEFF, Shared, Keep, Anywhere, nullptr},
    {CVN_LINE, Content, UnlessGroups, BodyText, Break<BreakKind::Line>},
    {CVN_PAGE, Content, Keep, Body, PageBreak},
    {CVN_FI, Content, UnlessGroups, BodyText, Indent<IndentWord::FirstLine>},
    {CVN_PICT_END, Content, Apply, Body, Bitmap},
    {CVN_PICTDATA, Content, Apply, Anywhere, Metafile},
    {CVN_LANG, Shared, Keep, Anywhere, nullptr},
    {CVN_TROWD, Content, Keep, Anywhere, nullptr},
    {CVN_CELLX, Content, Keep, Anywhere, nullptr},
    {CVN_CELL, Content, Keep, Body, Cell},
    {CVN_ROW, Content, Keep, BodyText, RowEnd},
    {CVN_INTBL, Content, Keep, Anywhere, nullptr},
    {CVN_IGNORABLE, Content, Keep, Anywhere, SetFlag<ImportFlag::Ignorable, true>},
    {CVN_IGNORABLE_END, Content, Keep, Anywhere, SetFlag<ImportFlag::Ignorable, false>},
    {CVN_ABSW, Here, UnlessGroups, BodyText, Indent<IndentWord::Width>},
    {CVN_FLDMULI, Content, Keep, Body, MultiLine},
    {CVN_FLDWIDTH, Content, Keep, Body, FieldWidth},
    {CVN_PNTEXT_BEGIN, Here, Apply, Anywhere, SetFlag<ImportFlag::NumberText, true>},
    {CVN_PNTEXT_END, Here, Keep, Anywhere, SetFlag<ImportFlag::NumberText, false>},
    {CVN_PAGEBB, Here, Keep, Body, PageBreakBefore},
    {CVN_F, Shared, Keep, Anywhere, FontSwitch},
};

// The row lives as long as the program; null means that the code is not in the table.
const ItemRow* RowOf(WORD code) {
    const auto found = std::ranges::find(kItems, code, &ItemRow::Code);
    return found == std::end(kItems) ? nullptr : &*found;
}

bool InStylesheet(const RtfImportState& state) {
    return state.StyleDepth > 0;
}

// The two conditional cases differ inside a header or footer: CVN_PARD applies the page there,
// while CVN_LI does not. In a stylesheet neither does, since a style's definition puts nothing on
// the page.
bool PageApplies(Page pages, const RtfImportState& state) {
    switch (pages) {
    case Page::Keep: return false;
    case Page::Apply: return true;
    case Page::UnlessStylesheet: return !InStylesheet(state);
    case Page::UnlessGroups: return !InStylesheet(state) && OutsideHeaderFooter(state);
    }
    return false;
}

bool Acts(Scope scope, const RtfImportState& state) {
    switch (scope) {
    case Scope::Anywhere: return true;
    case Scope::Body: return OutsideHeaderFooter(state);
    case Scope::BodyText: return !InStylesheet(state) && OutsideHeaderFooter(state);
    }
    return false;
}

// The message carries the code alone, not the event's value. SendMessageW returns after the pane
// has dealt with it, so the panes and this window act on a code one after the other.
LRESULT ToPane(HWND pane, WORD code) {
    return SendMessageW(pane, WLM_RTFIMPORTITEM, code, 0);
}

// Whether a pane took the code in place of this window.
std::optional<LRESULT> RouteToPanes(Engine& engine, const RtfImportState& state, Route where, WORD code) {
    if (where == Route::Here || !HasPanes(engine)) return std::nullopt;
    const EngineView& view = engine.View;
    if (where == Route::Shared) {
        // For a shared code the answers of the panes are dropped and nothing is returned, which
        // makes HandleRow go on and act here as well. The answer of this window is the one that
        // the converter gets, for example the font description of CVN_F.
        ToPane(view.HeaderPane, code);
        ToPane(view.FooterPane, code);
        return std::nullopt;
    }
    // Content leaves this window only while a plain header or footer is open; with neither flag
    // set it belongs to the body.
    if (state.Flags.Has(ImportFlag::HeaderContent)) return ToPane(view.HeaderPane, code);
    if (state.Flags.Has(ImportFlag::FooterContent)) return ToPane(view.FooterPane, code);
    return std::nullopt;
}

LRESULT HandleRow(Engine& engine, RtfImportState& state, const ItemRow& row) {
    // Routing comes first, so that content meant for a pane neither applies this window's page nor
    // changes its document.
    if (const std::optional<LRESULT> taken = RouteToPanes(engine, state, row.Where, row.Code)) return *taken;
    // Sending to the panes can run other code, so the window may be gone by now even though
    // RtfImportItem has checked it.
    if (EngineGone(engine)) return 0;
    // The page is set before the handler runs, so that what the handler inserts or indents meets
    // the new page and not the old one.
    if (PageApplies(row.Pages, state)) PageMetricsFromTwips(engine, state);
    if (!row.Handler || !Acts(row.Acts, state)) return 0;
    return row.Handler(engine, state);
}

// Without an import running, only the failures of an import from a file are answered.
LRESULT WithoutImport(WORD code) {
    // Codes without a row also come here during an import. Both failure codes have rows, so such a
    // code is answered with 0.
    if (code == CVN_BADFORMAT) return kBadFormatAnswer;
    return code == CVN_OPENERROR ? kOpenErrorAnswer : 0;
}

}  // namespace

// The way in for each notification. The end of a memory export is dealt with before the import
// state is looked up, so it works with no import running. Other codes need a state, a row and a
// living window; then HandleRow does the work and its result is the answer to the converter.
LRESULT RtfImportItem(Engine& engine, WORD code) {
    // The end of an export into memory: the text is the engine's now, and the export takes it from the view.
    if (code == CVN_MEMORYDONE) {
        // The event's value is the memory handle itself. It is stored as it is, neither copied nor
        // freed here.
        const LRESULT text = SendMessageW(engine.View.Rtf.Converter, CVM_GETEVENTVALUE, 0, 0);
        engine.View.Rtf.MemoryText = reinterpret_cast<HGLOBAL>(text);
        return 0;
    }
    RtfImportState* state = ImportStateOf(engine);
    const ItemRow* row = RowOf(code);
    // A window destroyed while it imports takes nothing more into its document.
    if (!state || !row || EngineGone(engine)) return WithoutImport(code);
    // The hold has a name so that it lasts until HandleRow has returned; an unnamed one would end
    // with its own statement.
    const ImportStateHold hold(*state);
    return HandleRow(engine, *state, *row);
}
