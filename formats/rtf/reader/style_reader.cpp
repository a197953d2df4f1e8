/*
 * Collects the words and name of one style into a record and sends it as a single CVN_STYLE.
 * BeginEntry must come first and EndEntry last, with Take and AddToName between them in any order.
 * Words that Take refuses go on to the interpreter's other handlers.
 */
#include "formats/rtf/reader/style_reader.h"

#include <cstdlib>

namespace {

CvAlignment AlignmentOf(WORD code) {
    switch (code) {
    case CVN_QR: return CvAlignment::Right;
    case CVN_QC: return CvAlignment::Centred;
    case CVN_QJ: return CvAlignment::Justified;
    default: return CvAlignment::Left;
    }
}

}  // namespace

void RtfStyleReader::BeginEntry() {
    const CvStyleEntry previous = std::exchange(entry_, {});
    entry_.Number = previous.Number;
    entry_.Language = previous.Language;
    // A style without these words then reports kCvNone instead of another style's number.
    entry_.BasedOn = entry_.Next = kCvNone;
    name_.Clear();
}

bool RtfStyleReader::Take(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    case RtfAction::StyleNumber: entry_.Number = number; break;
    case RtfAction::StyleBase: entry_.BasedOn = number; break;
    case RtfAction::StyleNext: entry_.Next = number; break;
    // Kept in the entry only; no CVN_LANG is sent.
    case RtfAction::Language: entry_.Language = number; break;
    case RtfAction::Flag: entry_.CharFlags.Set(static_cast<CvCharFlag>(word.Argument), number != 0); break;
    case RtfAction::Size: entry_.Size = number; break;
    case RtfAction::Align: entry_.Alignment = AlignmentOf(word.Argument); break;
    case RtfAction::LeftIndent: entry_.LeftIndent = number; break;
    case RtfAction::RightIndent: entry_.RightIndent = std::abs(number); break;
    case RtfAction::ResetParagraph: entry_.LeftIndent = entry_.RightIndent = 0; break;
    default: return false;
    }
    return true;
}

void RtfStyleReader::EndEntry() {
    // The record borrows name_'s storage, so the name holds only until the next entry begins, and
    // its end is given by NameLength.
    entry_.Name = name_.data();
    entry_.NameLength = static_cast<i32>(name_.size());
    events_.RtfNotify(CVN_STYLE, &entry_);
}
