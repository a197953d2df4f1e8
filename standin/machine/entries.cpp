// The entries that the library imports.
#include "standin/machine/running_call.h"

namespace {

RunningCall& CallOf(VmContext* context) {
    return *static_cast<RunningCall*>(context);
}

// Fetching too much, or the wrong kind, would upset a real machine's stack unseen, so it stops the program here.
template <typename Kind>
ArgumentSlot& NextSlot(VmContext* context, BOOL* isNull) {
    RunningCall& call = CallOf(context);
    if (call.Fetched == call.Arguments.size()) __builtin_trap();
    ArgumentSlot& slot = call.Arguments[call.Fetched++];
    *isNull = std::holds_alternative<NullArgument>(*slot.Given);
    if (!*isNull && !std::holds_alternative<Kind>(*slot.Given)) __builtin_trap();
    return slot;
}

template <typename Kind>
Kind ValueIn(const ArgumentSlot& slot) {
    const Kind* value = std::get_if<Kind>(slot.Given);
    return value ? *value : Kind{};
}

HWND IfAlive(HWND window) {
    return IsWindow(window) ? window : nullptr;
}

}  // namespace

void WINAPI HostVmGetThis(VmContext* context, VmObject** object, BOOL* isNull) {
    *object = CallOf(context).Object;
    *isNull = (*object)->IsNull;
}

HWND WINAPI HostVmGetWindow(VmContext*, VmObject* object, u32) {
    return IfAlive(object->Window);
}

HWND WINAPI HostVmGetControlWindow(VmCallFrame*, VmObject* object) {
    return IfAlive(object->ControlWindow ? object->ControlWindow : object->Window);
}

i16 WINAPI HostVmGetArgShort(VmContext* context, BOOL* isNull) {
    return static_cast<i16>(HostVmGetArgLong(context, isNull));
}

i32 WINAPI HostVmGetArgInt(VmContext* context, BOOL* isNull) {
    return HostVmGetArgLong(context, isNull);
}

i32 WINAPI HostVmGetArgLong(VmContext* context, BOOL* isNull) {
    return ValueIn<i32>(NextSlot<i32>(context, isNull));
}

wchar_t* WINAPI HostVmGetArgString(VmContext* context, BOOL* isNull) {
    return NextSlot<std::wstring>(context, isNull).Text;
}

VmVariable** WINAPI HostVmGetArgRef(VmContext* context, BOOL* isNull) {
    ArgumentSlot& slot = NextSlot<i32*>(context, isNull);
    slot.Variable.Value = ValueIn<i32*>(slot);
    slot.Cell = &slot.Variable;
    return &slot.Cell;
}

void WINAPI HostVmGetArgObject(VmContext* context, VmObject** object, BOOL* isNull) {
    *object = ValueIn<VmObject*>(NextSlot<VmObject*>(context, isNull));
    *isNull = !*object || (*object)->IsNull;
}

void WINAPI HostVmSetRefArg(VmContext*, VmVariable* variable, i32 value, u32) {
    if (variable->Value) *variable->Value = value;
}

void WINAPI HostVmSetReturn(VmContext* context, const VmValue* value) {
    HostResult& result = CallOf(context).Result;
    result.Flags = value->Flags;
    result.Type = value->Type;
    if (value->Type != VMT_STRING) {
        result.Number = value->Type == VMT_LONG ? static_cast<i32>(value->Value) : static_cast<i16>(value->Value);
    } else if (value->Value) {
        result.Text = reinterpret_cast<const wchar_t*>(value->Value);
    }
}

void WINAPIV HostVmRaiseError(VmContext* context, u32 error, const wchar_t* operation) {
    CallOf(context).Result.Error = HostError{error, operation};
}

void WINAPI HostVmSetShadowInt(VmContext*, VmObject* object, ShadowAttribute attribute, i16 value) {
    object->Shadows[attribute] = value;
}

void WINAPI HostVmSetShadowLong(VmContext*, VmObject* object, ShadowAttribute attribute, i32 value) {
    object->Shadows[attribute] = value;
}

void WINAPI HostVmSetShadowString(VmContext*, VmObject* object, ShadowAttribute attribute, const wchar_t* text) {
    object->Shadows[attribute] = std::wstring(text ? text : L"");
}
