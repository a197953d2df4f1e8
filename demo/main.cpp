// The demo's window: a menu, the control and a status line, which the control fills as the window is resized.
//
//     demo.exe [document]
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <array>

#include "demo/demo.h"
#include "demo/demo_ids.h"

namespace {

constexpr wchar_t kWindowClass[] = L"WordloomDemo";
constexpr int kWidth = 900;
constexpr int kHeight = 720;

// The window procedure reaches the state through this. WinMain points it at its local Demo before
// creating the window, since WM_CREATE already uses it.
Demo* demo = nullptr;

// Set before the control window exists, these reach it in its creation block.
constexpr Export kFeatures[] = {Export::rtc_attrHeaderFooterSet, Export::rtc_attrRulerBarSet,
                                Export::rtc_attrTabBarSet,       Export::rtc_attrToolBarSet,
                                Export::rtc_attrPopMenuSet,      Export::rtc_attrVScrollBarSet};
// Serves both as the block's unit and as each margin, so changing it changes the two together.
constexpr u16 kInches = 1000;

// Runs inside WM_CREATE, so the Editor and Status handles are set before CreateWindowExW returns
// to WinMain.
void CreateChildren(HWND window) {
    demo->Window = window;
    // Created without a size: the bar places itself when Layout passes WM_SIZE on.
    demo->Status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, window,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    // These calls come before the block is taken below, so that it carries the features.
    for (const Export feature : kFeatures) demo->Editor.Call(feature, true);
    RtcCreateBlock block = demo->Editor.CreationBlock();
    block.Unit = kInches;
    // The margins that the letter prints and previews with: an inch all round.
    block.MarginLeft = block.MarginRight = block.MarginTop = block.MarginBottom = kInches;
    // The empty rectangle is replaced by Layout at the first WM_SIZE.
    demo->Editor.Create(window, RECT{}, kEditorId, block);
    // The window survives this failure; WinMain finds the missing handle and ends the program.
    if (!demo->Editor.Window) MessageBoxW(window, L"The control could not be created.", L"Wordloom demo", MB_ICONERROR);
}

// The status bar is sized first because the control gets the height that it leaves: 700 with a bar
// of 22 gives the control 678.
void Layout(int width, int height) {
    SendMessageW(demo->Status, WM_SIZE, 0, 0);
    RECT status{};
    GetWindowRect(demo->Status, &status);
    const int statusHeight = status.bottom - status.top;
    // Right edges of the two parts: a width of 880 puts the divide at 440, and -1 runs the last
    // part to the border.
    const std::array<int, 2> parts{width / 2, -1};
    SendMessageW(demo->Status, SB_SETPARTS, parts.size(), reinterpret_cast<LPARAM>(parts.data()));
    MoveWindow(demo->Editor.Window, 0, 0, width, height - statusHeight, TRUE);
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    // A control's notification carries its window in lParam and its code in the high word; menu
    // items and accelerators leave lParam zero and have their id in the low word.
    if (lParam && reinterpret_cast<HWND>(lParam) == demo->Editor.Window) {
        demo->ShowEvent(DescribeEvent(demo->Editor.Window, HIWORD(wParam)));
        return 0;  // no event is cancelled: the save goes ahead and every key reaches the document
    }
    if (!RunCommand(*demo, LOWORD(wParam))) return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
    return 0;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: CreateChildren(window); return 0;
    case WM_SIZE: Layout(LOWORD(lParam), HIWORD(lParam)); return 0;
    // Activating the frame gives it the focus, which is passed on so that typing reaches the
    // control.
    case WM_SETFOCUS: SetFocus(demo->Editor.Window); return 0;
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    // wParam is the popup about to open, so its check marks are brought up to date just before it
    // shows.
    case WM_INITMENUPOPUP: CheckViewItems(*demo, reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_CLOSE:
        // Returning without destroying keeps the window open; the default handling would close it
        // regardless.
        if (MayClose(*demo)) DestroyWindow(window);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateMainWindow(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    // Windows takes a system colour as a class brush only as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    windowClass.lpszMenuName = MAKEINTRESOURCEW(IDR_DEMO_MENU);
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, kWindowClass, L"Wordloom demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, kWidth, kHeight,
                           nullptr, nullptr, instance, nullptr);
}

}  // namespace

// An error takes precedence over a text, and the number is shown only when there is neither, as in
// "rtcScrollNextRow answered 1".
void Demo::ShowAnswer(std::wstring_view name, const HostResult& result) const {
    std::wstring text(name);
    if (result.Error) {
        text += L" is not available (error " + std::to_wstring(result.Error->Number) + L")";
    } else if (result.Text) {
        text += L" answered \"" + *result.Text + L"\"";
    } else {
        text += L" answered " + std::to_wstring(result.Number);
    }
    SendMessageW(Status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

// A message answers with a plain LRESULT, so there is no error or text to tell apart as in
// ShowAnswer. Both parameters are sent as zero.
void Demo::Request(std::wstring_view name, UINT message) const {
    const LRESULT answer = SendMessageW(Editor.Window, message, 0, 0);
    const std::wstring text = std::wstring(name) + L" answered " + std::to_wstring(answer);
    SendMessageW(Status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

void Demo::ShowEvent(std::wstring_view text) const {
    // A view need not end in a null, which the status bar's message requires, hence the copy.
    const std::wstring line(text);
    SendMessageW(Status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Registers the status bar's window class, which must exist before CreateChildren uses it.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    Demo state;
    demo = &state;
    const HWND window = CreateMainWindow(instance);
    // Either handle can be null: the frame's own creation may fail, or only that of the control in
    // it.
    if (!window || !state.Editor.Window) return 1;

    int count = 0;
    // The wide command line is split here because WinMain's own argument is narrow. Entry 0 is the
    // program, so a document is present only from a count of 2.
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count > 1) OpenDocument(state, arguments[1]);
    // The array and its strings are one block, freed by this single call once the document has
    // been opened.
    LocalFree(arguments);
    SetFocus(state.Editor.Window);

    const HACCEL keys = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_DEMO_KEYS));
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Keys go to the focused control, yet accelerators are aimed at the frame, which gets them
        // as WM_COMMAND. A translated key is not dispatched, or the control would act on it too.
        if (TranslateAcceleratorW(window, keys, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
