// Ties a handle, a lock or a temporary change to a scope, so that no early return can leak it.
#pragma once

#include <utility>

// Owns one handle and gives it to `Closer` at the end. A closer may carry what it needs, such as the window of a DC.
template <typename Handle, typename Closer>
class [[nodiscard]] Scoped {
public:
    Scoped() = default;
    explicit Scoped(Handle handle, Closer closer = {}) : handle_(handle), closer_(closer) {}
    Scoped(Scoped&& other) noexcept : handle_(other.Release()), closer_(other.closer_) {}
    Scoped& operator=(Scoped&& other) noexcept {
        Reset(other.Release());
        closer_ = other.closer_;
        return *this;
    }
    ~Scoped() { Reset(); }

    Handle Get() const { return handle_; }
    Handle operator->() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    // Hands the handle over to the caller.
    Handle Release() { return std::exchange(handle_, Handle{}); }

    void Reset(Handle handle = {}) {
        const Handle old = std::exchange(handle_, handle);
        if (old != Handle{}) closer_(old);
    }

private:
    Handle handle_{};
    [[no_unique_address]] Closer closer_{};
};

// Runs an action at the end of the scope, unless dismissed.
template <typename Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() {
        if (armed_) action_();
    }

    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

// Gives a variable another value until the end of the scope.
template <typename Value, typename Other>
auto Override(Value& variable, Other value) {
    return Finally([&variable, saved = std::exchange(variable, value)] { variable = saved; });
}

// Sets or clears some bits of a Flags word until the end of the scope; the other bits may change meanwhile.
template <typename Set>
auto OverrideFlags(Set& word, std::type_identity_t<Set> flags, bool on) {
    const Set saved = word;
    word.Set(flags, on);
    return Finally([&word, saved, flags] { word.Copy(saved, flags); });
}
