#include "core/engine/view_stack.h"

#include "core/document/record_ref.h"

namespace {

// The bits of the flag words that travel with a saved view; the others keep the values they have at the pop.
constexpr Flags<StateFlag> kSavedStates{StateFlag::Selection, StateFlag::Modified, StateFlag::TabsOwed,
                                        StateFlag::NotifyHeld, StateFlag::Consent};
constexpr Flags<ModeFlag> kSavedModes{ModeFlag::FrameShown,  ModeFlag::ScrollRepaint, ModeFlag::OweCharFormat,
                                      ModeFlag::OweFontInfo, ModeFlag::OweFont,       ModeFlag::OweParagraph,
                                      ModeFlag::OweSpacing};
constexpr Flags<OptionFlag> kSavedOptions{OptionFlag::StatusPending};

// The line with this index, or the last one when the document has become shorter.
LineAddr LineWithIndex(Engine& engine, u32 index) {
    LineAddr found = kClosingLine;
    u32 current = 0;
    for (const LineRef& line : AllLines(engine)) {
        found = line.Address();
        if (current++ == index) break;
    }
    return found;
}

u32 ClampedIndex(const Engine& engine, u32 index) {
    return std::min(index, engine.View.LineCount > 0 ? engine.View.LineCount - 1 : 0);
}

}  // namespace

void ViewStackPush(Engine& engine) {
    const EngineView& view = engine.View;
    SavedView saved{
        .Find = engine.Find,
        .Selection = engine.Selection,
        .HScrollOffset = view.HScrollOffset,
        .SavedHScroll = view.SavedHScroll,
        .CaretLine = view.CaretLine,
        .CaretLineTop = view.CaretLineTop,
        .TopLine = view.TopLine,
        .TopLineTop = view.TopLineTop,
        .TopLineSkip = view.TopLineSkip,
        .CaretPage = view.CaretPage,
        .CaretColumn = view.CaretColumn,
        .CaretX = view.CaretX,
        .CaretY = view.CaretY,
        .CurRunType = view.CurRunType,
        .CurStyle = view.CurStyle,
        .CurColor = view.CurColor,
        .CurSpacing = view.CurSpacing,
        .CurAlign = view.CurAlign,
        .CurFont = view.CurFont,
        .FormatWork = view.FormatWork,
        .CaretHeight = view.CaretHeight,
        .CaretWidth = view.CaretWidth,
        .FrameHitCode = view.FrameHitCode,
        .FrameGrab = view.FrameGrab,
        .FrameRect = view.FrameRect,
        .FrameWidthOnly = view.FrameWidthOnly,
        .StateFlags = view.StateFlags.Only(kSavedStates),
        .ModeFlags = view.ModeFlags.Only(kSavedModes),
        .OptionFlags = view.OptionFlags.Only(kSavedOptions),
    };
    saved.Selection.Next = nullptr;
    (void)engine.Doc.Views.Append(saved);
}

void ViewStackPop(Engine& engine) {
    if (engine.Doc.Views.empty()) return;
    const SavedView saved = engine.Doc.Views.back();
    engine.Doc.Views.Truncate(engine.Doc.Views.size() - 1);

    EngineView& view = engine.View;
    engine.Find = saved.Find;
    SelBlock* const next = engine.Selection.Next;
    engine.Selection = saved.Selection;
    engine.Selection.Next = next;
    engine.Selection.AnchorLine = ClampedIndex(engine, saved.Selection.AnchorLine);
    engine.Selection.EndLine = ClampedIndex(engine, saved.Selection.EndLine);
    view.HScrollOffset = saved.HScrollOffset;
    view.SavedHScroll = saved.SavedHScroll;
    view.CaretLine = ClampedIndex(engine, saved.CaretLine);
    view.SetCaretLineAddr(LineWithIndex(engine, view.CaretLine));
    view.CaretLineTop = saved.CaretLineTop;
    view.TopLine = ClampedIndex(engine, saved.TopLine);
    view.SetTopLineAddr(LineWithIndex(engine, view.TopLine));
    view.TopLineTop = saved.TopLineTop;
    view.TopLineSkip = saved.TopLineSkip;
    view.CaretPage = saved.CaretPage;
    view.CaretColumn = saved.CaretColumn;
    view.CaretX = saved.CaretX;
    view.CaretY = saved.CaretY;
    view.CurRunType = saved.CurRunType;
    view.CurStyle = saved.CurStyle;
    view.CurColor = saved.CurColor;
    view.CurSpacing = saved.CurSpacing;
    view.CurAlign = saved.CurAlign;
    view.CurFont = saved.CurFont;
    view.FormatWork = saved.FormatWork;
    view.CaretHeight = saved.CaretHeight;
    view.CaretWidth = saved.CaretWidth;
    view.FrameHitCode = saved.FrameHitCode;
    view.FrameGrab = saved.FrameGrab;
    view.FrameRect = saved.FrameRect;
    view.FrameWidthOnly = saved.FrameWidthOnly;
    view.StateFlags.Copy(saved.StateFlags, kSavedStates);
    view.ModeFlags.Copy(saved.ModeFlags, kSavedModes);
    view.OptionFlags.Copy(saved.OptionFlags, kSavedOptions);
}
