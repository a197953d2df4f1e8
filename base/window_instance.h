// The object behind a window: kept in the first window word, and alive until the outermost message has returned.
#pragma once

#include <windows.h>

#include "base/host_memory.h"
#include "base/scoped.h"

// The window holds its instance from Attach to Detach, and so does every message in progress. A parent that destroys
// the window inside a notification therefore leaves the sender a valid object, whose window handle is merely dead.
template <typename T>
class [[nodiscard]] WindowInstance {
public:
    // False when the window has no instance.
    explicit WindowInstance(HWND window) : hold_(CellOf(window)) {
        if (hold_) ++hold_->Holders;
    }

    explicit operator bool() const { return static_cast<bool>(hold_); }
    T* operator->() const { return &hold_->Instance; }
    T& operator*() const { return hold_->Instance; }

    // Gives the window an instance made as T(window); false when memory is refused.
    static bool Attach(HWND window) {
        HostPtr<Cell> cell = MakeOnHost<Cell>(window);
        if (!cell) return false;
        Store(window, cell.release());
        return true;
    }

    static void Detach(HWND window) { Store(window, nullptr); }

private:
    struct Cell {
        explicit Cell(HWND window) : Instance(window) {}
        T Instance;
        int Holders = 1;
    };

    struct Releaser {
        void operator()(Cell* cell) const {
            if (--cell->Holders == 0) HostDeleter{}(cell);
        }
    };
    using Hold = Scoped<Cell*, Releaser>;

    static Cell* CellOf(HWND window) { return reinterpret_cast<Cell*>(GetWindowLongPtrW(window, 0)); }

    static void Store(HWND window, Cell* cell) {
        const Hold previous(CellOf(window));
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(cell));
    }

    Hold hold_;
};

// A whole window procedure: T::Handle(message, wParam, lParam) gets every message from WM_CREATE to WM_NCDESTROY.
// Creation fails when the instance cannot be made.
template <typename T>
LRESULT RouteToInstance(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE && !WindowInstance<T>::Attach(window)) return -1;
    const WindowInstance<T> instance(window);
    if (!instance) return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = instance->Handle(message, wParam, lParam);
    if (message == WM_NCDESTROY) WindowInstance<T>::Detach(window);
    return result;
}
