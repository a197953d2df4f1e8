/*
 * Small tests and sums that keep typing, breaks and tabs to the same rules. They only read the
 * view and the line, except for the beep.
 */
#include "edit/typing_rules.h"

#include <windows.h>

#include <algorithm>

#include "edit/caret_places.h"

namespace {

bool TakesTextOnlyBetweenMarks(const LineRec& line) {
    return line.Kind == ParaKind::Heading || line.Kind == ParaKind::LevelHeading;
}

}  // namespace

bool IsLockedParagraph(const EngineView& view, const LineRec& line) {
    return line.Has(LineFlag::Protected) && !view.OptionFlags.Has(OptionFlag::ProtectedEditable);
}

bool RefusesTypedText(const EngineView& view, const LineRec& line) {
    // Tested first, so marked text is taken even where the paragraph is locked.
    if (view.CurRunType == RunType::MarkedText) return false;
    return IsLockedParagraph(view, line) || TakesTextOnlyBetweenMarks(line);
}

bool IsTypedCharacter(wchar_t character) {
    return character >= L' ' && character != L'\x7F';
}

void BeepRefusal() {
    MessageBeep(MB_OK);
}

RunType TypedRunType(const EngineView& view) {
    return IsTextRun(view.CurRunType) ? view.CurRunType : RunType::Text;
}

// With 10 reachable characters and 1 behind them, adding 1 at column 15 gives 15 + 1 + 1 = 17; at
// column 4 it gives 10 + 1 + 1 = 12.
u32 LengthWith(const LineRef& line, u16 column, u32 added) {
    const u32 end = ReachableLength(line);
    const u32 mark = line->Count - end;
    return std::max<u32>(end, column) + mark + added;
}
