// The call-frame helper, through the stand-in machine and a few exports of the test's own.
#include <doctest/doctest.h>

#include "base/text.h"
#include "host/control/control_instance.h"
#include "host/exports/call_frame.h"
#include "standin/machine/host_object.h"
#include "standin/shared/testing.h"

namespace {

// A message-only window, so nothing appears on screen. Its caption is what the GetTitle checks
// expect to read back.
HWND NewWindow() {
    return CreateWindowExW(0, L"STATIC", L"title", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// The helper finds a control by the property alone; the record behind it is never read.
struct Control : HostObject {
    Control() {
        Window = NewWindow();
        REQUIRE(RtcSetProp(Window, this, ControlProperty::Control));
    }
    // The property holds this object's address, so it has to go before the object does.
    ~Control() { RtcRemoveProp(Window); }
};

// Adds a long and an optional short; a missing second argument counts as 0. The result kind is a
// template parameter, so one body can be checked against the codes of several kinds.
template <const ResultKind& kind>
int WINAPI Sum(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 first = call.Long();
    const auto second = call.OptionalShort();
    return call.Answer(kind, [&](HWND) { return first + second.value_or(0); });
}

// The refusal is tested before the call frame is opened, and the early return leaves the host with
// an error and no result.
int WINAPI Cut(VmCallFrame* frame, int argumentCount) {
    if (RefuseFileAccess(frame, L"Cut")) return kExportRefused;
    ExportCall call(frame, argumentCount);
    const wchar_t* text = call.String();
    // A null length becomes 3 here instead of making the result null, so "hello" comes back as
    // "hel".
    const int length = call.NullableShort().value_or(3);
    // Lets an object that is not itself a control pass the call on to the control window it names;
    // the frame object further down depends on this.
    call.TryControlWindow();
    const auto fill = [&](std::span<wchar_t> buffer) { CopyTruncated(buffer, text); };
    return call.Answer(kStringResult, [&](HWND) { return call.NewText(length, fill); });
}

int WINAPI IsSelf(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const HWND other = call.ObjectWindow();
    // 70000 does not fit in 16 bits, so a reference written back as a short would show up as 4464.
    call.Assign(call.Reference(), 70000);
    return call.Answer(kBooleanResult, [&](HWND control) { return control == other; });
}

int WINAPI GetTitle(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).GetString([](HWND control, std::span<wchar_t> buffer) {
        GetWindowTextW(control, buffer.data(), static_cast<int>(buffer.size()));
    });
}

// The fetch parameter is a pointer to a member of ExportCall, which lets one template cover short,
// long and string properties. The lambda's 0 is the answer expected when the control's window
// already exists.
template <ShadowAttribute attribute, auto fetch>
int WINAPI Set(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    return call.Set(attribute, (call.*fetch)(), [](HWND, auto) { return 0; });
}

// Besides the value, this demands that the export took all its arguments off the frame, so a
// forgotten fetch fails whichever result is checked.
void CheckResult(const HostResult& result, int number, int flags, int type) {
    CHECK(result.Status == 1);
    CHECK(result.UnfetchedArguments == 0);
    CHECK(result.Number == number);
    CHECK(result.Flags == flags);
    CHECK(result.Type == type);
}

}  // namespace

TEST_CASE("a result carries the codes of its kind") {
    Control control;
    // The low 16 bits of 0x10000 are all zero, so a boolean cut down to a short before the test
    // would come out as 0 instead of 1.
    CheckResult(control.Call(Sum<kBooleanResult>, 0x10000), 1, 0x0500, 7);
    CheckResult(control.Call(Sum<kIntegerResult>, 5, -7), -2, 0x0500, 1);
    CheckResult(control.Call(Sum<kLongResult>, 70000, 1), 70001, 0x1D00, 2);
    CheckResult(control.Call(Sum<kAlignmentResult>, HostAlignment::Right), 2, 0x0502, 0x4001);
}

TEST_CASE("a call that cannot run answers its fallback, null only if the object or an argument is") {
    HostObject bare;
    // The object has no window yet. 1 + 1 would give 2, so the -1 here, and the 0 once there is a
    // window without the control property, show that the sum was not run.
    CheckResult(bare.Call(Sum<kSpacingResult>, 1, 1), -1, 0x0502, 0x405A);
    CHECK_FALSE(bare.Call(GetTitle).Text.has_value());
    bare.Window = NewWindow();
    CheckResult(bare.Call(Sum<kSpacingResult>, 1, 1), 0, 0x0502, 0x405A);
    CHECK((bare.Call(GetTitle).Text == L""));

    Control control;
    CHECK((control.Call(GetTitle).Text == L"title"));
    // Null in either place gives -1, and the flags differ from a good long's 0x1D00 in the lowest
    // bit alone.
    CheckResult(control.Call(Sum<kLongResult>, kNull, 1), -1, 0x1D01, 2);
    CheckResult(control.Call(Sum<kLongResult>, 1, kNull), -1, 0x1D01, 2);
    control.IsNull = true;
    CheckResult(control.Call(Sum<kLongResult>, 1), -1, 0x1D01, 2);
}

TEST_CASE("a string result is sized as asked, and is no text when memory is refused") {
    Control control;
    CHECK((control.Call(Cut, L"hello", kNull).Text == L"hel"));
    // A negative length gives an empty string, not a null one.
    CHECK((control.Call(Cut, L"hello", -1).Text == L""));

    SharedStandin().FailAllocation(4);  // after the call's context, its pool and the argument
    // The fourth allocation is the result's own text, so the arguments are read normally and the
    // answer keeps the string type but carries no text.
    const HostResult refused = control.Call(Cut, L"hello", 2);
    CheckResult(refused, 0, 0x0D00, 6);
    CHECK_FALSE(refused.Text.has_value());
}

TEST_CASE("objects give their windows, and references are written back") {
    Control control;
    HostObject frame;
    frame.Window = NewWindow();
    // The frame has a window but names no control yet, so there is nothing to answer for it.
    // Naming one is enough to make the same call succeed.
    CHECK_FALSE(frame.Call(Cut, L"hello", 2).Text.has_value());
    frame.ControlWindow = control.Window;
    CHECK((frame.Call(Cut, L"hello", 2).Text == L"he"));

    i32 variable = 0;
    CheckResult(control.Call(IsSelf, &frame, &variable), 1, 0x0500, 7);
    CHECK(variable == 70000);
    // A null reference has nowhere to take the 70000, yet the result stays valid; a null object
    // argument does make it null.
    CHECK_FALSE(control.Call(IsSelf, &frame, kNull).IsNull());
    CHECK(control.Call(IsSelf, kNull, &variable).IsNull());
}

TEST_CASE("forbidden file access raises the host's error and sets no result") {
    Control control;
    control.FileAccessForbidden = true;
    const HostResult result = control.Call(Cut, L"hello", 2);
    CHECK(result.Status == -1);
    CHECK_FALSE(result.HasValue());
    REQUIRE(result.Error.has_value());
    CHECK(result.Error->Number == 0x5059);
    CHECK((result.Error->Operation == L"Cut"));
}

TEST_CASE("properties set before the window exists reach the creation block") {
    // Held as a pointer because the same export is called first on an object without a window and
    // later on a live control.
    constexpr VmExport* setWordWrap = Set<ShadowAttribute::WordWrap, &ExportCall::Short>;
    HostObject object;
    // With no window the value is put aside for creation, and the host gets no result at all.
    CHECK_FALSE(object.Call(setWordWrap, false).HasValue());
    object.Call(Set<ShadowAttribute::MarginTop, &ExportCall::Long>, 70000);
    object.Call(Set<ShadowAttribute::Pointer, &ExportCall::PooledString>, L"Cross!");
    const RtcCreateBlock block = object.CreationBlock();
    CHECK(BOOL{block.WordWrap} == FALSE);
    CHECK(i32{block.MarginTop} == 70000);
    CHECK(wcscmp(block.Pointer, L"Cross!") == 0);

    Control control;
    CheckResult(control.Call(setWordWrap, true), 0, 0x0500, 1);
    CheckResult(control.Call(setWordWrap, kNull), -1, 0x0501, 1);
    // A control that has its window takes the property directly, so nothing may be left waiting
    // for a creation block.
    CHECK(control.Shadows.empty());
}
