#include "host/exports/call_frame.h"

#include <algorithm>

#include "host/control/control_instance.h"
#include "include/window_classes.h"

bool RefuseFileAccess(VmCallFrame* frame, const wchar_t* operation) {
    if (!frame->Context->FileAccessForbidden) return false;
    HostVmRaiseError(frame->Context, kFileAccessError, operation);
    return true;
}

ExportCall::ExportCall(VmCallFrame* frame, int argumentCount)
    : frame_(frame), context_(frame->Context), argumentCount_(argumentCount) {
    BOOL isNull = FALSE;
    HostVmGetThis(context_, &object_, &isNull);
    isNull_ = isNull;
    window_ = HostVmGetWindow(context_, object_, 0);
}

bool ExportCall::HasControl() const {
    return RtcFromWindow(window_) != nullptr;
}

void ExportCall::TryControlWindow() {
    if (!IsLive() || HasControl()) return;
    if (const HWND other = HostVmGetControlWindow(frame_, object_)) window_ = other;
}

template <typename T>
ExportCall::Argument<T> ExportCall::Fetch(T(WINAPI* entry)(VmContext*, BOOL*)) {
    BOOL isNull = FALSE;
    const T value = entry(context_, &isNull);
    ++fetched_;
    return {value, isNull != FALSE};
}

template <typename T>
T ExportCall::Require(Argument<T> argument) {
    isNull_ |= argument.IsNull;
    return argument.Value;
}

// A string that finds no place here goes with the call's pool.
wchar_t* ExportCall::FreeWithAnswer(wchar_t* text) {
    const auto place = std::ranges::find(strings_, nullptr);
    if (place != strings_.end()) *place = text;
    return text;
}

i16 ExportCall::Short() {
    return Require(Fetch(HostVmGetArgShort));
}

i32 ExportCall::Integer() {
    return Require(Fetch(HostVmGetArgInt));
}

i32 ExportCall::Long() {
    return Require(Fetch(HostVmGetArgLong));
}

wchar_t* ExportCall::String() {
    return FreeWithAnswer(PooledString());
}

wchar_t* ExportCall::PooledString() {
    return Require(Fetch(HostVmGetArgString));
}

HWND ExportCall::ObjectWindow() {
    VmObject* object = nullptr;
    BOOL isNull = FALSE;
    HostVmGetArgObject(context_, &object, &isNull);
    ++fetched_;
    isNull_ |= isNull != FALSE;
    return isNull ? nullptr : HostVmGetControlWindow(frame_, object);
}

std::optional<i16> ExportCall::OptionalShort() {
    return HasMoreArguments() ? std::optional(Short()) : std::nullopt;
}

std::optional<i16> ExportCall::NullableShort() {
    const auto [value, isNull] = Fetch(HostVmGetArgShort);
    return isNull ? std::nullopt : std::optional(value);
}

wchar_t* ExportCall::NullableString() {
    const auto [text, isNull] = Fetch(HostVmGetArgString);
    FreeWithAnswer(text);
    return isNull ? nullptr : text;
}

VmVariable* ExportCall::Reference() {
    VmVariable** cell = Fetch(HostVmGetArgRef).Value;
    return cell ? *cell : nullptr;
}

void ExportCall::Assign(VmVariable* reference, i32 value) const {
    if (reference) HostVmSetRefArg(context_, reference, value, 0);
}

std::span<wchar_t> ExportCall::AllocateText(int length) const {
    const u64 units = static_cast<u64>(std::max(length, 0)) + 1;
    const u64 bytes = units * sizeof(wchar_t);
    if (bytes > MAXDWORD) return {};
    void* block = HostShrAlloc(frame_->CallPool, static_cast<u32>(bytes), context_->AllocationTag);
    if (!block) return {};
    const std::span buffer(static_cast<wchar_t*>(block), static_cast<size_t>(units));
    std::ranges::fill(buffer, L'\0');
    return buffer;
}

int ExportCall::Return(const ResultKind& kind, INT_PTR value) {
    for (wchar_t* text : strings_) {
        if (text) HostShrFree(frame_->CallPool, text);
    }
    if (kind.Type == VMT_BOOLEAN) value = value != 0;
    const VmValue result{value, static_cast<u16>(isNull_ ? kind.Flags | VMF_NULL : kind.Flags), kind.Type};
    HostVmSetReturn(context_, &result);
    return kExportRan;
}

void ExportCall::SetShadow(ShadowAttribute attribute, i16 value) const {
    HostVmSetShadowInt(context_, object_, attribute, value);
}

void ExportCall::SetShadow(ShadowAttribute attribute, i32 value) const {
    HostVmSetShadowLong(context_, object_, attribute, value);
}

void ExportCall::SetShadow(ShadowAttribute attribute, const wchar_t* text) const {
    HostVmSetShadowString(context_, object_, attribute, text);
}
