// Keys fed to the engine by its owner: as the window messages of the same names, but without the key notifications to
// the parent and without the bookkeeping of a key that is held.
#include "include/engine/key_messages.h"
#include "view/dispatch.h"
#include "view/keyboard.h"

namespace {

LRESULT OnChar(Engine& engine, const MessageArgs& args) {
    return CharInput(engine, static_cast<wchar_t>(args.WParam));
}

LRESULT OnKeyDown(Engine& engine, const MessageArgs& args) {
    KeyDown(engine, static_cast<UINT>(args.WParam));
    return 0;
}

LRESULT OnSysChar(Engine& engine, const MessageArgs& args) {
    return SysCharDefault(engine, args.WParam, args.LParam);
}

LRESULT OnSysKeyDown(Engine& engine, const MessageArgs& args) {
    return SysKeyDown(engine, args.WParam, args.LParam);
}

LRESULT OnSysKeyUp(Engine& engine, const MessageArgs& args) {
    return DefWindowProcW(engine.Window, WM_SYSKEYUP, args.WParam, args.LParam);
}

constexpr MessageRow kKeyRows[] = {
    {WLM_CHAR, Gate::None, OnChar},         {WLM_KEYDOWN, Gate::None, OnKeyDown},
    {WLM_SYSCHAR, Gate::None, OnSysChar},   {WLM_SYSKEYDOWN, Gate::None, OnSysKeyDown},
    {WLM_SYSKEYUP, Gate::None, OnSysKeyUp},
};

}  // namespace

MessageFamily KeyMessages() {
    return kKeyRows;
}
