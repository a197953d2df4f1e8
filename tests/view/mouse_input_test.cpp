// The mouse as a user moves it: input goes through the queue to the engine window, which drags and scrolls.
#include <doctest/doctest.h>

#include <string>

#include "include/engine/caret_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "tests/view/engine_window.h"

namespace {

void SendMouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// The pointer to a point of the window's client area, in the units that SendInput takes.
void MoveTo(HWND window, POINT client) {
    ClientToScreen(window, &client);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MulDiv(client.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1,
              MulDiv(client.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1);
}

void Click(HWND window, POINT client) {
    MoveTo(window, client);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpMessages();
}

struct CaretPlace {
    u32 Column;
    u32 Line;
};

CaretPlace CaretOf(const EngineWindow& engine) {
    const auto* cell = reinterpret_cast<const u32*>(engine.Send(WLM_GETCARETPOS));
    return {cell[0], cell[1]};
}

// A window of forty lines, the caret at the start.
void FillLines(const EngineWindow& engine) {
    std::wstring text;
    for (int line = 0; line < 40; ++line) text += L"line " + std::to_wstring(line) + L" of some text\r\n";
    REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    engine.Send(WLM_GOTODOCSTART);
    PumpMessages();
}

}  // namespace

TEST_CASE("A drag with the mouse selects from where the button went down to where it came up") {
    EngineWindow engine(WS_VSCROLL | WLS_INPUTNOTIFY);
    FillLines(engine);
    MoveTo(engine.Window(), {30, 5});
    PumpMessages();
    // Moves waiting together come as one, so each next step is made once the last move has arrived: two moves
    // inside the drag, then the release.
    int moves = 0;
    engine.Parent().Answer([&](Notification notification) {
        if (notification.Code != WLN_MOUSEMOVE || GetCapture() != engine.Window()) return LRESULT{0};
        ++moves;
        if (moves == 1) MoveTo(engine.Window(), {60, 30});
        if (moves == 2) MoveTo(engine.Window(), {120, 70});
        if (moves >= 3) SendMouse(MOUSEEVENTF_LEFTUP);
        return LRESULT{0};
    });
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    REQUIRE(PumpUntil([&] { return GetCapture() == engine.Window() || moves > 0; }));
    if (moves == 0) MoveTo(engine.Window(), {31, 5});
    REQUIRE(PumpUntil([&] { return moves >= 3 && GetCapture() != engine.Window(); }));
    PumpMessages();
    engine.Parent().Answer(nullptr);
    const CaretPlace up = CaretOf(engine);
    const auto* anchor = reinterpret_cast<const u32*>(engine.Send(WLM_GETSELSTART));
    REQUIRE(anchor);
    CHECK(anchor[1] == 0);
    CHECK(anchor[0] > 0);
    CHECK(up.Line > 1);
    CHECK(up.Column > anchor[0]);
}

TEST_CASE("Clicks on the vertical scroll bar's arrow and track scroll the view with the caret") {
    EngineWindow engine(WS_VSCROLL);
    FillLines(engine);
    RECT client{};
    GetClientRect(engine.Window(), &client);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // The bar lies right of the client area.
    const POINT downArrow{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom - arrow / 2};
    Click(engine.Window(), downArrow);
    const CaretPlace afterLine = CaretOf(engine);
    CHECK(afterLine.Line > 0);
    const int lineStep = GetScrollPos(engine.Window(), SB_VERT);
    CHECK(lineStep > 0);
    const POINT track{downArrow.x, client.bottom - arrow - 10};
    Click(engine.Window(), track);
    CHECK(CaretOf(engine).Line > afterLine.Line);
    CHECK(GetScrollPos(engine.Window(), SB_VERT) > lineStep);
}
