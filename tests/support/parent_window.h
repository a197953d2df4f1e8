// The host's side of a window under test: a parent that records its children's notifications and answers them.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// One WM_COMMAND.
struct Notification {
    int Id = 0;
    int Code = 0;

    bool operator==(const Notification&) const = default;
};
using Notifications = std::vector<Notification>;

std::ostream& operator<<(std::ostream& stream, const Notification& notification);
std::ostream& operator<<(std::ostream& stream, const Notifications& notifications);

// A visible, active window without a frame. Its children are destroyed with it.
class ParentWindow {
public:
    explicit ParentWindow(SIZE size = {800, 600});
    ParentWindow(const ParentWindow&) = delete;
    ParentWindow& operator=(const ParentWindow&) = delete;
    ~ParentWindow();

    HWND Handle() const { return window_; }

    // A visible child; null when its class refuses. `parameter` arrives in the CREATESTRUCT.
    HWND CreateChild(const wchar_t* windowClass, int id, const RECT& bounds, DWORD style = 0,
                     void* parameter = nullptr) const;

    // Those since the last call, oldest first.
    Notifications TakeNotifications() { return std::exchange(received_, {}); }
    // How many of those not yet taken have this code.
    int CountOf(int code) const;

    // Gives the result of each notification from now on, in place of 0. It may send messages, or destroy the child.
    void Answer(std::function<LRESULT(Notification)> answer) { answer_ = std::move(answer); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(Notification notification);

    HWND window_;
    Notifications received_;
    std::function<LRESULT(Notification)> answer_;
};

// Dispatches all that is waiting, paint messages included.
void PumpMessages();

// Dispatches messages until `done` holds; false if it still does not after the time limit.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 10'000);
