// One call from the host's virtual machine: its object, its arguments with their null indicators, and its typed result.
// An export fetches all its arguments in order, a statement each, and then answers:
//
//     ExportCall call(frame, argumentCount);
//     const wchar_t* name = call.String();
//     const wchar_t* data = call.String();
//     return call.Answer(kIntegerResult, [&](HWND control) { return RtcFieldSetData(control, name, data); });
#pragma once

#include <array>
#include <optional>
#include <span>
#include <type_traits>

#include "include/host_machine.h"

struct ResultKind {
    u16 Flags;
    u16 Type;
    i32 Fallback;    // without a window, or for a null call
    i32 NoInstance;  // for a window that holds no control
};

constexpr ResultKind kBooleanResult{VMF_SHORT, VMT_BOOLEAN, FALSE, FALSE};
constexpr ResultKind kIntegerResult{VMF_SHORT, VMT_INTEGER, -1, -1};
constexpr ResultKind kLongResult{VMF_LONG, VMT_LONG, -1, -1};
constexpr ResultKind kStringResult{VMF_STRING, VMT_STRING, 0, 0};
constexpr ResultKind kAlignmentResult{VMF_ENUM, VMT_ALIGNMENT, -1, 0};
constexpr ResultKind kSpacingResult{VMF_ENUM, VMT_SPACING, -1, 0};
constexpr ResultKind kBandResult{VMF_ENUM, VMT_BAND, 0, 0};

// How the host keeps a number as a shadow attribute: HostVmSetShadowInt or HostVmSetShadowLong.
enum class ShadowKind { Int, Long };

// Raises the host's error if it forbids file access. The export then returns kExportRefused and touches nothing else.
[[nodiscard]] bool RefuseFileAccess(VmCallFrame* frame, const wchar_t* operation);

class ExportCall {
public:
    ExportCall(VmCallFrame* frame, int argumentCount);
    ExportCall(const ExportCall&) = delete;
    ExportCall& operator=(const ExportCall&) = delete;

    HWND Window() const { return window_; }
    bool IsNull() const { return isNull_; }

    // If the object's window holds no control, goes on with the one that the host knows by its other way.
    void TryControlWindow();

    // The next argument. A null one makes the whole call null.
    i16 Short();
    i32 Integer();
    i32 Long();
    wchar_t* String();        // freed with the answer
    wchar_t* PooledString();  // left to the call's pool
    HWND ObjectWindow();

    // Trailing arguments that the caller may leave out.
    bool HasMoreArguments() const { return fetched_ < argumentCount_; }
    std::optional<i16> OptionalShort();

    // The next argument, where null only means that it has no value.
    std::optional<i16> NullableShort();
    wchar_t* NullableString();  // freed with the answer
    VmVariable* Reference();

    void Assign(VmVariable* reference, i32 value) const;

    // A string result of at most `length` characters, which `fill` writes into a cleared buffer with room for the
    // terminator. Null, and nothing filled, when memory is refused.
    template <typename Fill>
    wchar_t* NewText(int length, Fill fill) const {
        const std::span<wchar_t> buffer = AllocateText(length);
        if (buffer.empty()) return nullptr;
        fill(buffer);
        buffer.back() = L'\0';
        return buffer.data();
    }

    // Each of the following ends the call and gives what the export returns. Their routines take the control's window.

    // `operation` gives a number, or for a string the result of NewText. It runs only on a control and without nulls.
    template <typename Operation>
    int Answer(const ResultKind& kind, Operation operation) {
        if (!IsLive()) return Return(kind, kind.Fallback);
        if (!HasControl()) return Return(kind, kind.NoInstance);
        return Return(kind, ValueOf(operation(window_)));
    }

    // A property reads as 0 wherever there is no control.
    template <typename Getter>
    int Get(const ResultKind& kind, Getter get) {
        return Answer({kind.Flags, kind.Type, 0, 0}, get);
    }

    // `get` also takes the buffer to fill.
    template <typename Getter>
    int GetString(Getter get) {
        const auto fill = [&](std::span<wchar_t> buffer) {
            if (HasControl()) get(window_, buffer);
        };
        return Return(kStringResult, IsLive() ? ValueOf(NewText(kMaxPropertyLength, fill)) : 0);
    }

    // `set` also takes the value, whose type chooses the kind of shadow attribute: i16, i32 or a string.
    // Without a window the value goes there, null or not, and the call has no result.
    template <typename Value, typename Setter>
    int Set(ShadowAttribute attribute, Value value, Setter set) {
        if (window_) return Answer(kIntegerResult, [&](HWND control) { return set(control, value); });
        SetShadow(attribute, value);
        return kExportRan;
    }

    // The same where the host keeps the attribute in another width than the argument has: a 16-bit Int shadow keeps
    // the low half.
    template <typename Setter>
    int Set(ShadowAttribute attribute, ShadowKind kind, i32 value, Setter set) {
        if (kind == ShadowKind::Int) {
            return Set(attribute, static_cast<i16>(value), [&](HWND control, i16) { return set(control, value); });
        }
        return Set(attribute, value, set);
    }

private:
    static constexpr int kMaxPropertyLength = 255;
    static constexpr size_t kMaxStringArguments = 2;

    template <typename T>
    struct Argument {
        T Value;
        bool IsNull;
    };

    template <typename T>
    static INT_PTR ValueOf(T result) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<INT_PTR>(result);
        } else {
            return static_cast<i32>(result);
        }
    }

    template <typename T>
    Argument<T> Fetch(T(WINAPI* entry)(VmContext*, BOOL*));
    template <typename T>
    T Require(Argument<T> argument);
    wchar_t* FreeWithAnswer(wchar_t* text);

    bool IsLive() const { return window_ && !isNull_; }
    bool HasControl() const;
    std::span<wchar_t> AllocateText(int length) const;
    int Return(const ResultKind& kind, INT_PTR value);

    void SetShadow(ShadowAttribute attribute, i16 value) const;
    void SetShadow(ShadowAttribute attribute, i32 value) const;
    void SetShadow(ShadowAttribute attribute, const wchar_t* text) const;

    VmCallFrame* frame_;
    VmContext* context_;
    VmObject* object_ = nullptr;
    HWND window_ = nullptr;
    bool isNull_ = false;
    int argumentCount_;
    int fetched_ = 0;
    std::array<wchar_t*, kMaxStringArguments> strings_{};
};
