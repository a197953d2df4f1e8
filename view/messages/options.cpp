// Display and editing options: pairs of a setter and a getter of one flag bit, and the view's state.
#include <algorithm>
#include <array>

#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/upcalls.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "view/dispatch.h"
#include "view/view_modes.h"

namespace {

struct FlagAccess {
    bool (*Get)(const EngineView& view);
    void (*Set)(EngineView& view, bool on);
};

template <auto Word, auto Bit>
constexpr FlagAccess BitOf() {
    return {[](const EngineView& view) { return (view.*Word).Has(Bit); },
            [](EngineView& view, bool on) { (view.*Word).Set(Bit, on); }};
}

// How a setter reads its wParam.
enum class Reading : u8 { NonZero, LowBit };

// What follows a change.
enum class After : u8 { Nothing, Repaint, RepaintErase, FieldFrames };

struct FlagPair {
    UINT Setter;
    UINT Getter;
    FlagAccess Bit;
    Gate SetterGate = Gate::None;
    After Then = After::Nothing;
    Reading Read = Reading::NonZero;
};

constexpr FlagPair kFlagPairs[] = {
    {WLM_SETRETURNSVISIBLE, WLM_GETRETURNSVISIBLE, BitOf<&EngineView::DisplayFlags, DisplayFlag::ShowParagraphs>(),
     Gate::Unlocked, After::Repaint},
    {WLM_SETWORDWRAP, WLM_GETWORDWRAP, BitOf<&EngineView::DisplayFlags, DisplayFlag::WordWrap>(), Gate::None,
     After::Nothing, Reading::LowBit},
    {WLM_SETFIELDSVISIBLE, WLM_GETFIELDSVISIBLE, BitOf<&EngineView::DisplayFlags, DisplayFlag::FieldBackground>(),
     Gate::Unlocked, After::RepaintErase},
    {WLM_SETSPACESVISIBLE, WLM_GETSPACESVISIBLE, BitOf<&EngineView::DisplayFlags, DisplayFlag::ShowSpaces>(),
     Gate::Unlocked, After::Repaint},
    {WLM_SETTABSVISIBLE, WLM_GETTABSVISIBLE, BitOf<&EngineView::DisplayFlags, DisplayFlag::ShowTabs>(), Gate::Unlocked,
     After::Repaint},
    {WLM_SETEDITPROTECTED, WLM_GETEDITPROTECTED, BitOf<&EngineView::OptionFlags, OptionFlag::ProtectedEditable>()},
    {WLM_SETPRINTSCREENONLY, WLM_GETPRINTSCREENONLY, BitOf<&EngineView::OptionFlags, OptionFlag::PrintScreenOnly>()},
    // Kept only to be handed to the panes; the view hook that follows it does nothing.
    {WLM_SETDISPLAYFLAG10, WLM_GETDISPLAYFLAG10, BitOf<&EngineView::DisplayFlags, DisplayFlag::PaneCopied>(),
     Gate::Unlocked},
    {WLM_SETCUTONREPLACE, WLM_GETCUTONREPLACE, BitOf<&EngineView::OptionFlags, OptionFlag::CutOnReplace>()},
    {WLM_SETSCROLLTIP, WLM_GETSCROLLTIP, BitOf<&EngineView::PaneFlags, PaneFlag::ScrollIndicator>()},
    {WLM_SETPICTFRAME, WLM_GETPICTFRAME, BitOf<&EngineView::DisplayFlags, DisplayFlag::PictureFrames>(), Gate::None,
     After::Repaint},
    {WLM_SETSCREENFONTS, WLM_GETSCREENFONTS, BitOf<&EngineView::DisplayFlags, DisplayFlag::ScreenFonts>()},
    {WLM_SETREPLACESEL, WLM_GETREPLACESEL, BitOf<&EngineView::PaneFlags, PaneFlag::ReplaceSelection>()},
    {WLM_SETFIELDFRAMES, WLM_GETFIELDFRAMES, BitOf<&EngineView::DisplayFlags, DisplayFlag::FieldFrames>(),
     Gate::Unlocked, After::FieldFrames, Reading::LowBit},
};

// Bits whose setters do more than set them, or which the view's own work sets.
struct FlagGetter {
    UINT Getter;
    FlagAccess Bit;
};

constexpr FlagGetter kFlagGetters[] = {
    {WLM_GETFIELDNAMESVISIBLE, BitOf<&EngineView::DisplayFlags, DisplayFlag::ShowFieldNames>()},
    {WLM_GETGRAYBACKGROUND, BitOf<&EngineView::DisplayFlags, DisplayFlag::LightGray>()},
    {WLM_GETSHOWHIDDEN, BitOf<&EngineView::DisplayFlags, DisplayFlag::ShowHidden>()},
    {WLM_GETREADONLY, BitOf<&EngineView::OptionFlags, OptionFlag::ReadOnly>()},
    {WLM_GETREADONLYCARET, BitOf<&EngineView::OptionFlags, OptionFlag::ReadOnlyCaret>()},
    {WLM_GETINSERTMODE, BitOf<&EngineView::DisplayFlags, DisplayFlag::Insert>()},
    {WLM_GETLOCKED, BitOf<&EngineView::StateFlags, StateFlag::Locked>()},
    {WLM_GETCONSENTFLAG, BitOf<&EngineView::StateFlags, StateFlag::Consent>()},
    {WLM_GETCARETINVIEWONLY, BitOf<&EngineView::OptionFlags, OptionFlag::FreeScroll>()},
    {WLM_GETFIELDVIEWFLAG, BitOf<&EngineView::OptionFlags, OptionFlag::FieldView>()},
};

const FlagPair& PairOfSetter(UINT message) {
    return *std::ranges::find(kFlagPairs, message, &FlagPair::Setter);
}

void Follow(Engine& engine, After after, bool on) {
    switch (after) {
    case After::Repaint: ViewRepaint(engine, Erase::No); break;
    case After::RepaintErase: ViewRepaint(engine, Erase::Yes); break;
    case After::FieldFrames:
        // Without frames the caret may stand where a frame kept it off.
        if (!on) CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
        if (!EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
        break;
    case After::Nothing: break;
    }
}

LRESULT OnSetFlag(Engine& engine, const MessageArgs& args) {
    const FlagPair& pair = PairOfSetter(args.Message);
    const bool on = pair.Read == Reading::LowBit ? (args.WParam & 1) != 0 : args.WParam != 0;
    pair.Bit.Set(engine.View, on);
    Follow(engine, pair.Then, on);
    return 0;
}

LRESULT OnGetFlag(Engine& engine, const MessageArgs& args) {
    const auto* pair = std::ranges::find(kFlagPairs, args.Message, &FlagPair::Getter);
    if (pair != std::end(kFlagPairs)) return pair->Bit.Get(engine.View);
    return std::ranges::find(kFlagGetters, args.Message, &FlagGetter::Getter)->Bit.Get(engine.View);
}

bool PaneModified(HWND pane) {
    return pane && SendMessageW(pane, WLM_GETMODIFIED, 0, 0) != 0;
}

LRESULT OnGetModified(Engine& engine, const MessageArgs&) {
    const EngineView& view = engine.View;
    if (view.StateFlags.Has(StateFlag::Modified)) return 1;
    if (!view.PaneFlags.Has(PaneFlag::Broadcast)) return 0;
    return PaneModified(view.HeaderPane) || PaneModified(view.FooterPane);
}

LRESULT OnSetModified(Engine& engine, const MessageArgs& args) {
    const bool modified = args.WParam != 0;
    DocSetModified(engine, modified);
    const EngineView& view = engine.View;
    if (modified || EngineGone(engine) || !view.PaneFlags.Has(PaneFlag::Broadcast)) return 0;
    for (HWND pane : {view.HeaderPane, view.FooterPane}) {
        if (pane) SendMessageW(pane, WLM_SETMODIFIED, 0, 0);
    }
    return 0;
}

constexpr wchar_t kFirstMarkChar = 0x20;
constexpr wchar_t kLastMarkChar = 0xFF;
constexpr wchar_t kDeleteChar = 0x7F;

// The mark is the last character of the document's last line too, so it must be one that text can hold.
LRESULT OnSetMarkChar(Engine& engine, const MessageArgs& args) {
    const auto mark = static_cast<wchar_t>(args.WParam & kLastMarkChar);
    if (mark < kFirstMarkChar || mark == kDeleteChar) return 0;
    engine.View.MarkChar = mark;
    if (const LineRef last = LineAt(engine, kClosingLine)) {
        const VMemView<wchar_t> text = LineTextOf(engine, *last);
        if (text && last->Count > 0 && last->Count <= text.Span().size()) text.Span()[last->Count - 1] = mark;
    }
    ViewRepaint(engine, Erase::No);
    return 0;
}

LRESULT OnSetShowHidden(Engine& engine, const MessageArgs& args) {
    ViewSetShowHidden(engine, (args.WParam & 1) != 0);
    return 0;
}

LRESULT OnSetGrayBackground(Engine& engine, const MessageArgs& args) {
    ViewSetGrayBackground(engine, args.WParam);
    return 0;
}

LRESULT OnSetReadOnly(Engine& engine, const MessageArgs& args) {
    ViewSetReadOnly(engine, args.WParam != 0);
    return 0;
}

LRESULT OnSetReadOnlyCaret(Engine& engine, const MessageArgs& args) {
    ViewSetReadOnlyCaret(engine, args.WParam != 0);
    return 0;
}

// The switches of input mode, which have no getters.
template <auto Word, auto Bit>
LRESULT SetBit(Engine& engine, const MessageArgs& args) {
    (engine.View.*Word).Set(Bit, args.WParam != 0);
    return 0;
}

LRESULT Answer0(Engine&, const MessageArgs&) {
    return 0;
}

LRESULT Answer1(Engine&, const MessageArgs&) {
    return 1;
}

constexpr MessageRow kOtherRows[] = {
    {WLM_GETMODIFIED, Gate::None, OnGetModified},
    {WLM_SETMODIFIED, Gate::None, OnSetModified},
    {WLM_GETMARKCHAR, Gate::None, AnswerViewField<&EngineView::MarkChar>},
    {WLM_SETMARKCHAR, Gate::Own, OnSetMarkChar},
    {WLM_SETSHOWHIDDEN, Gate::Unlocked, OnSetShowHidden},
    {WLM_SETGRAYBACKGROUND, Gate::None, OnSetGrayBackground},
    {WLM_SETREADONLY, Gate::None, OnSetReadOnly},
    {WLM_SETREADONLYCARET, Gate::None, OnSetReadOnlyCaret},
    {WLM_SETLINEREDRAW, Gate::Input, SetBit<&EngineView::ModeFlags, ModeFlag::RedrawCaretLine>},
    {WLM_SETMULTILINE, Gate::Input, SetBit<&EngineView::OptionFlags, OptionFlag::MultiLine>},
    {WLM_RESERVED1071, Gate::None, Answer0},
    {WLM_RESERVED1230, Gate::None, Answer0},
    {WLM_RESERVED1290, Gate::None, Answer1},
};

constexpr size_t kRowCount = 2 * std::size(kFlagPairs) + std::size(kFlagGetters) + std::size(kOtherRows);

constexpr std::array<MessageRow, kRowCount> kOptionRows = [] {
    std::array<MessageRow, kRowCount> rows{};
    auto row = rows.begin();
    for (const FlagPair& pair : kFlagPairs) {
        *row++ = {pair.Setter, pair.SetterGate, OnSetFlag};
        *row++ = {pair.Getter, Gate::None, OnGetFlag};
    }
    for (const FlagGetter& getter : kFlagGetters) *row++ = {getter.Getter, Gate::None, OnGetFlag};
    std::ranges::copy(kOtherRows, row);
    return rows;
}();

}  // namespace

MessageFamily OptionMessages() {
    return kOptionRows;
}
