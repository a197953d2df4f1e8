// What the parent reads back, while it handles a notification, of the values that the notification left behind.
#include "include/engine/notification_messages.h"
#include "view/dispatch.h"

namespace {

template <auto Field>
LRESULT Left(Engine& engine, const MessageArgs&) {
    return static_cast<LRESULT>(engine.View.Notify.*Field);
}

LRESULT OnHScrollPos(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.Notify.HPos, engine.View.Notify.HWidth);
}

LRESULT OnVScrollPos(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.Notify.VPos, engine.View.Notify.VPos2);
}

LRESULT OnText(Engine& engine, const MessageArgs&) {
    return reinterpret_cast<LRESULT>(engine.View.NotifyText.data());
}

LRESULT OnRunTextPos(Engine& engine, const MessageArgs& args) {
    args.Reply = {engine.View.Notify.Zero, engine.View.Notify.CallerValue};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

constexpr MessageRow kNotificationRows[] = {
    {WLM_GETNOTIFYTABBLOCK, Gate::None, Left<&NotifyArea::Tabs>},
    {WLM_GETNOTIFYDATA, Gate::None, Left<&NotifyArea::Handle>},
    {WLM_GETFIELDWIDTHDATA, Gate::None, Left<&NotifyArea::FieldValue>},
    {WLM_GETSCROLLDELTA, Gate::None, Left<&NotifyArea::ScrollDelta>},
    {WLM_GETHSCROLLDELTA, Gate::None, Left<&NotifyArea::HDelta>},
    {WLM_GETHSCROLLRANGE, Gate::None, Left<&NotifyArea::HRange>},
    {WLM_GETHSCROLLPOS, Gate::None, OnHScrollPos},
    {WLM_GETVSCROLLRANGE, Gate::None, Left<&NotifyArea::VRange>},
    {WLM_GETVSCROLLPOS, Gate::None, OnVScrollPos},
    {WLM_GETNOTIFYTEXT, Gate::None, OnText},
    {WLM_GETNOTIFYTEXTLEN, Gate::None, Left<&NotifyArea::TextLen>},
    {WLM_GETNOTIFYLENGTH, Gate::None, Left<&NotifyArea::TextLen>},
    {WLM_GETRUNTEXTTYPE, Gate::None, Left<&NotifyArea::Type>},
    {WLM_GETRUNTEXTEXTRA, Gate::None, Left<&NotifyArea::Extra>},
    {WLM_GETNOTIFYWPARAM, Gate::None, Left<&NotifyArea::WParam>},
    {WLM_GETNOTIFYWPARAM2, Gate::None, Left<&NotifyArea::WParam>},
    {WLM_GETNOTIFYLPARAM, Gate::None, Left<&NotifyArea::LParam>},
    {WLM_GETNOTIFYPAGECOUNT, Gate::None, Left<&NotifyArea::PageCount>},
    {WLM_GETNOTIFYPAGECOUNT2, Gate::None, Left<&NotifyArea::PageCount>},
    {WLM_GETRUNTEXTPOS, Gate::None, OnRunTextPos},
};

}  // namespace

MessageFamily NotificationMessages() {
    return kNotificationRows;
}
