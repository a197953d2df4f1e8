/*
 * Turns the reader's tokens into notifications. Text and semicolons go to their own handlers;
 * before any other token acts, the text gathered so far is flushed, unless the token is a word
 * that is skipped or taken as text. An opening brace saves the current group's state and a closing
 * one restores it. Destinations queue their end codes by group depth, and closing the group sends
 * them.
 */
#include "formats/rtf/reader/interpreter.h"

namespace {

// Holds for every destination but the colour table.
constexpr WORD EndCodeOf(WORD beginCode) {
    return beginCode + 1;
}

// The range test relies on the header and footer codes being numbered consecutively.
bool EndsWithFormat(WORD code) {
    return (code >= CVN_HEADER_END && code <= CVN_FOOTERF_END) || code == CVN_FLDINST_END || code == CVN_FLDRSLT_END;
}

}  // namespace

RtfInterpreter::RtfInterpreter(RtfEvents& events, RtfDefaults defaults)
    : events_(events), codePage_(defaults.CodePage), fonts_(events), styles_(events), picture_(events) {
    group_.Format.Font = kCvNone;
    group_.Format.Size = defaults.Size;
}

void RtfInterpreter::RtfDispatchToken(const RtfToken& token) {
    using enum RtfToken::Kind;
    if (token.Is == Text) return TakeText(token.Text);
    if (token.Is == Semicolon) return TakeSemicolon(token.Text);
    droppingText_ = false;
    // This comes before the test for a skipped destination because it may lift the skipping for
    // this very word.
    ResumeIgnorable(token.Word ? token.Word->Action : RtfAction::None);
    // Only words are dropped in a skipped destination. Braces still go through, or the group depth
    // would be lost.
    if (token.Is == Word && (In(Destination::Skipped) || TakeTextWord(*token.Word, token.Number))) return;
    FlushText();
    if (token.Is == Word) TakeWord(*token.Word, token.Number);
    if (token.Is == GroupOpen) OpenGroup();
    if (token.Is == GroupClose) CloseGroup();
}

void RtfInterpreter::OpenGroup() {
    // The outer state is saved before the new group changes its own copy. From here the stack's
    // size is the new group's depth, which NotifyAtClose records.
    ok_ = ok_ && outerGroups_.Append(group_);
    if (In(Destination::Picture)) group_.Where = Destination::PictureDetail;
    if (!In(Destination::StyleSheet)) return;
    group_.Where = Destination::StyleEntry;
    styles_.BeginEntry();
    NotifyAtClose(CVN_STYLE);
}

// The end of an ignorable group comes before the ends of what began inside it.
void RtfInterpreter::CloseGroup() {
    const bool wasInFontTable = InFontTable();
    // Inner groups inherit the flag, so the end is sent only where the enclosing group lacks it,
    // which pairs it with the one CVN_IGNORABLE.
    if (group_.Ignorable && !outerGroups_.empty() && !outerGroups_.back().Ignorable) {
        events_.RtfNotify(CVN_IGNORABLE_END);
    }
    // An ending queued at depth 1 waits while a group at depth 2 closes, and goes out when the
    // stack is back to 1. Several at one depth go out last first. The group's own state is still
    // in place, so endings see its format and destination.
    while (!endings_.empty() && endings_.back().Depth == outerGroups_.size()) {
        SendEnding(endings_.back().Code);
        endings_.Truncate(endings_.size() - 1);
    }
    // With no outer group left, this brace closes the document's own group and there is nothing to
    // restore.
    finished_ = outerGroups_.empty();
    if (finished_) return;
    group_ = outerGroups_.back();
    outerGroups_.Truncate(outerGroups_.size() - 1);
    afterText_ = true;
    if (wasInFontTable && !InFontTable()) UseDefaultFontCharSet();
}

void RtfInterpreter::NotifyAtClose(WORD code) {
    ok_ = ok_ && endings_.Append(Ending{outerGroups_.size(), code});
}

void RtfInterpreter::SendEnding(WORD code) {
    switch (code) {
    case CVN_PICT_END: return picture_.RtfReadPictEnd();
    case CVN_STYLE:
        // The ending was queued when the group opened, before its words were read, so a style that
        // has since become skipped is left out here.
        if (!In(Destination::Skipped)) styles_.EndEntry();
        return;
    case CVN_CREATIM:
    case CVN_REVTIM:
    case CVN_PRINTIM:
        events_.RtfNotify(code, &date_);
        // Cleared so that the next date does not inherit parts it leaves unstated.
        date_ = {};
        return;
    case CVN_F_END:
    // A last entry without its semicolon is still reported, ahead of the end code.
    case CVN_FONTTBL_END: fonts_.EndEntry(); break;
    }
    if (EndsWithFormat(code)) {
        NotifyWithFormat(code);
    } else {
        events_.RtfNotify(code);
    }
}

bool RtfInterpreter::TakeDestinationWord(const RtfControlWord& word) {
    switch (word.Action) {
    case RtfAction::Ignorable: BeginIgnorable(); break;
    case RtfAction::FontTable: Enter(Destination::FontTable, CVN_FONTTBL_BEGIN, CVN_FONTTBL_END); break;
    case RtfAction::StyleSheet: Enter(Destination::StyleSheet, CVN_STYLESHEET_BEGIN, CVN_STYLESHEET_END); break;
    case RtfAction::Info: Enter(Destination::Info, CVN_INFO_BEGIN, CVN_INFO_END); break;
    case RtfAction::ColorTable:
        colorIndex_ = 0;
        red_ = green_ = 0;
        Enter(Destination::ColorTable, CVN_COLORTBL_BEGIN, CVN_COLORTBL_END);
        break;
    case RtfAction::Picture:
        // This must be tested before EnterFromText, which changes the destination.
        if (In(Destination::Text)) picture_.Begin();
        EnterFromText(Destination::Picture, CVN_PICT_BEGIN);
        break;
    case RtfAction::TextGroup:
    case RtfAction::FieldPart: EnterFromText(Destination::Text, word.Argument); break;
    case RtfAction::DroppedGroup: EnterFromText(Destination::Skipped, word.Argument); break;
    default: return false;
    }
    return true;
}

void RtfInterpreter::Enter(Destination destination, WORD beginCode, WORD endCode) {
    group_.Where = destination;
    // The ending belongs to the group that holds the word, so the destination lasts until that
    // group closes.
    NotifyAtClose(endCode);
    events_.RtfNotify(beginCode);
}

// A field, header or picture inside a table or the document information is not part of the text.
void RtfInterpreter::EnterFromText(Destination destination, WORD beginCode) {
    if (In(Destination::Text)) return Enter(destination, beginCode, EndCodeOf(beginCode));
    // No code is sent and no ending queued, so the engine hears of neither the start nor the end.
    group_.Where = Destination::Skipped;
}

void RtfInterpreter::BeginIgnorable() {
    // In the document's own group it would hide all that follows.
    if (outerGroups_.empty()) return;
    beforeIgnorable_ = std::exchange(group_.Where, Destination::Skipped);
    if (!std::exchange(group_.Ignorable, true)) events_.RtfNotify(CVN_IGNORABLE);
}

// \* asks to skip a group whose first word is not understood; these are.
void RtfInterpreter::ResumeIgnorable(RtfAction firstAction) {
    const bool understood = firstAction == RtfAction::FieldPart || firstAction == RtfAction::FaceName;
    // Only the destination comes back; the group stays marked ignorable, so its CVN_IGNORABLE_END
    // is still sent.
    if (beforeIgnorable_ && understood) group_.Where = *beforeIgnorable_;
    // Forgotten after one token, so a later word in the group cannot end the skipping.
    beforeIgnorable_.reset();
}
