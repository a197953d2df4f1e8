// Pictures: inserting a bitmap or a BMP file at the caret, and the scaling mode, size and crop of the picture at the
// caret. Size and crop go first to the header or footer pane being edited when the panes follow the body.
#include "core/upcalls.h"
#include "edit/picture_caret.h"
#include "edit/picture_insert.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "view/dispatch.h"

namespace {

// What WLM_GETPICTMODE answers off a picture.
constexpr LRESULT kNoPictureMode = 0xFFFF;

LRESULT OnInsertBitmap(Engine& engine, const MessageArgs& args) {
    const auto bitmap = reinterpret_cast<HBITMAP>(args.WParam);
    return bitmap && PictInsertHBitmap(engine, bitmap, {.AdvanceCaret = true});
}

// The caret stays in front of the picture while it goes in, and then steps over it.
LRESULT OnInsertPicture(Engine& engine, const MessageArgs& args) {
    const auto* name = reinterpret_cast<const wchar_t*>(args.LParam);
    const auto scale = static_cast<PictScale>(LOWORD(args.WParam));
    if (!name || !PictInsertFile(engine, name, L"BMP", scale)) return 0;
    if (!EngineGone(engine)) SendMessageW(engine.Window, WLM_MOVECARETBY, 1, 0);
    return 1;
}

LRESULT OnSetPictMode(Engine& engine, const MessageArgs& args) {
    return PictCaretSetScaleMode(engine, LOWORD(args.WParam));
}

LRESULT OnGetPictMode(Engine& engine, const MessageArgs&) {
    const int mode = PictCaretGetScaleMode(engine);
    return mode < 0 ? kNoPictureMode : mode;
}

// The pane being edited answers first while the panes follow the body; 0 when it did not, or there is none.
LRESULT AskEditedPane(const Engine& engine, const MessageArgs& args) {
    const EngineView& view = engine.View;
    if (!view.PaneFlags.Has(PaneFlag::Broadcast)) return 0;
    const EditTarget target = view.Target();
    const HWND pane = target == EditTarget::Header   ? view.HeaderPane
                      : target == EditTarget::Footer ? view.FooterPane
                                                     : nullptr;
    return pane && IsWindow(pane) ? SendMessageW(pane, args.Message, args.WParam, args.LParam) : 0;
}

// Sizes are unsigned words; crop offsets are signed.
enum class Words : bool { Unsigned, Signed };

template <bool (*Set)(Engine&, int, int), Words Kind>
LRESULT OnSetPictValues(Engine& engine, const MessageArgs& args) {
    if (AskEditedPane(engine, args) != 0) return 1;
    const WORD low = LOWORD(args.LParam);
    const WORD high = HIWORD(args.LParam);
    if constexpr (Kind == Words::Signed) return Set(engine, static_cast<i16>(low), static_cast<i16>(high));
    return Set(engine, low, high);
}

template <u32 (*Get)(Engine&)>
LRESULT OnGetPictValues(Engine& engine, const MessageArgs& args) {
    if (const LRESULT answer = AskEditedPane(engine, args)) return answer;
    return Get(engine);
}

constexpr MessageRow kPictureRows[] = {
    {WLM_INSERTBITMAP, Gate::Common, OnInsertBitmap},
    {WLM_INSERTPICTURE, Gate::Common, OnInsertPicture},
    {WLM_SETPICTMODE, Gate::Common, OnSetPictMode},
    {WLM_GETPICTMODE, Gate::Common, OnGetPictMode},
    {WLM_SETPICTSIZE, Gate::Common, OnSetPictValues<PictCaretResize, Words::Unsigned>},
    {WLM_SETPICTOFFSET, Gate::Common, OnSetPictValues<PictCaretSetCrop, Words::Signed>},
    {WLM_GETPICTSIZE, Gate::Common, OnGetPictValues<PictCaretGetSize>},
    {WLM_GETPICTOFFSET, Gate::Common, OnGetPictValues<PictCaretGetCrop>},
};

}  // namespace

MessageFamily PictureMessages() {
    return kPictureRows;
}
