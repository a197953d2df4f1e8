// An engine window that takes real keys from the display, for scripts/real-keys, which injects them.
//
// The window has the focus of the display's desktop. Every key reaches it as the system delivers it, with its key-up
// and its WM_CHAR from TranslateMessage. F12 ends the run: the program then prints what the keys did and exits.
//
// With the argument "field" the document begins with an input field, id 11, that accepts input, with the caret on
// it; the report then gives the field's data too.
#include <windows.h>

#include <cstdio>
#include <string>

#include "include/engine_messages.h"
#include "include/engine_notifications.h"
#include "include/reply_cell.h"
#include "include/window_classes.h"

namespace {

// The engine window gets this as its child id, and ParentProc knows the engine's notifications by
// it.
constexpr int kEngineId = 3232;
constexpr WORD kFieldId = 11;
constexpr BYTE kFieldEditable = 0x24;  // accepts input, enabled
// Ends the run after a minute if F12 never arrives, so that a caller is not left waiting.
constexpr UINT_PTR kGiveUpTimer = 1;
constexpr UINT kGiveUpMilliseconds = 60'000;

// ParentProc writes these while messages are dispatched, and the loop in main stops once Ended is
// set. The F12 that ends the run is among the key-downs, since the count goes up before the key is
// looked at.
struct Tally {
    int KeyDowns = 0;
    int KeyUps = 0;
    int Chars = 0;
    bool Ended = false;
};

Tally tally;
HWND engine = nullptr;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kEngineId) {
        switch (HIWORD(wParam)) {
        case WLN_KEYDOWN:
            ++tally.KeyDowns;
            // The wParam of WM_COMMAND is used up by the id and the notification code, so the key
            // itself is asked of the engine while the notification is being handled.
            if (SendMessageW(engine, WLM_GETNOTIFYWPARAM, 0, 0) == VK_F12) tally.Ended = true;
            break;
        case WLN_KEYUP: ++tally.KeyUps; break;
        case WLN_CHAR: ++tally.Chars; break;
        default: break;
        }
        return 0;
    }
    if (message == WM_TIMER) tally.Ended = true;
    return DefWindowProcW(window, message, wParam, lParam);
}

// A popup without a frame has a client area as large as the window, so the engine child of 640 by
// 480 fills it exactly.
HWND MakeParent() {
    WNDCLASSW parentClass{};
    parentClass.lpfnWndProc = ParentProc;
    parentClass.hInstance = GetModuleHandleW(nullptr);
    parentClass.lpszClassName = L"WordloomRealKeys";
    RegisterClassW(&parentClass);
    return CreateWindowExW(0, parentClass.lpszClassName, L"Wordloom real keys", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480,
                           nullptr, nullptr, parentClass.hInstance, nullptr);
}

std::wstring DocumentText() {
    const LRESULT length = SendMessageW(engine, WM_GETTEXTLENGTH, 0, 0);
    // One more than the length, for the closing null.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(engine, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The engine's count is taken to include the closing null: an answer of 5 leaves four
    // characters, and 0 or less leaves an empty string.
    text.resize(copied > 0 ? static_cast<size_t>(copied) - 1 : 0);
    return text;
}

// Characters outside printable ASCII are written as hexadecimal, a carriage return as \x0D, so the
// text stays on one line of the output. A null reply leaves the caret's line out, and for the
// selection it means there is none.
void Report() {
    const std::wstring text = DocumentText();
    std::printf("text:");
    for (const wchar_t character : text) {
        if (character >= L' ' && character < 0x7F) {
            std::printf("%c", static_cast<char>(character));
        } else {
            std::printf("\\x%02X", static_cast<unsigned>(character));
        }
    }
    std::printf("\nlines: %d\n", static_cast<int>(SendMessageW(engine, WLM_GETLINECOUNT, 0, 0)));
    const auto* caret = reinterpret_cast<const ReplyCell*>(SendMessageW(engine, WLM_GETCARETPOS, 0, 0));
    if (caret) std::printf("caret: %u %u\n", static_cast<unsigned>(caret->First), static_cast<unsigned>(caret->Second));
    const auto* extent = reinterpret_cast<const ReplyCell*>(SendMessageW(engine, WLM_GETSELEXTENT, 0, 0));
    if (extent) {
        std::printf("selection: %u %u\n", static_cast<unsigned>(extent->First), static_cast<unsigned>(extent->Second));
    } else {
        std::printf("selection: none\n");
    }
    std::printf("keys: %d down, %d up, %d characters\n", tally.KeyDowns, tally.KeyUps, tally.Chars);
    std::fflush(stdout);
}

void PutField() {
    // The low byte is the id and the high byte the flags, so 11 and 0x24 travel as 0x240B.
    SendMessageW(engine, WLM_INSERTFIELD, MAKEWORD(kFieldId, kFieldEditable), reinterpret_cast<LPARAM>(L"Name"));
    SendMessageW(engine, WLM_SETCARETPOS, 0, 0);
}

void ReportField() {
    const auto* data = reinterpret_cast<const wchar_t*>(SendMessageW(engine, WLM_LOCKFIELDTEXT, kFieldId, 0));
    std::printf("field: %ls\n", data ? data : L"(none)");
    // Unlocked only after printing, because the pointer is into text that the lock holds. The
    // unlock is sent even when the lock answered null.
    SendMessageW(engine, WLM_UNLOCKFIELDTEXT, 0, 0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool field = argc > 1 && std::string(argv[1]) == "field";
    // Nothing in this program registers kEngineClass, so the library is loaded before a window of
    // that class is created.
    if (!LoadLibraryW(L"wordloom.dll")) {
        std::printf("wordloom.dll could not be loaded\n");
        return 1;
    }
    const HWND parent = MakeParent();
    engine =
        CreateWindowExW(0, kEngineClass, L"", WS_CHILD | WS_VISIBLE | WLS_INPUTNOTIFY, 0, 0, 640, 480, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEngineId)), GetModuleHandleW(nullptr), nullptr);
    if (!engine) {
        std::printf("no engine window\n");
        return 1;
    }
    if (field) PutField();
    SetForegroundWindow(parent);
    // Keys go to the window with the focus, which must be the engine and not its parent.
    SetFocus(engine);
    SetTimer(parent, kGiveUpTimer, kGiveUpMilliseconds, nullptr);
    std::printf("ready\n");
    // Output to a pipe is buffered, so without the flush a script waiting for this line would not
    // see it. It comes after the focus and the timer are set, when keys can be taken.
    std::fflush(stdout);
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop. Ended is tested
    // first, so the loop does not wait for another message after F12.
    while (!tally.Ended && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The reports ask the engine window, which goes when its parent is destroyed, so they come
    // first.
    Report();
    if (field) ReportField();
    DestroyWindow(parent);
    return 0;
}
