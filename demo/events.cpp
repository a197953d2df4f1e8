// The line that shows the last notification of the control, read as the parent reads it: the code, then the
// argument words that RCM_GETEVENTARGS hands out while the notification is being sent.
#include <array>
#include <cwchar>
#include <span>

#include "demo/demo.h"
#include "include/control_events.h"
#include "include/control_messages.h"

namespace {

// The span handed to Arguments is this long for every event, though the cases there read no
// further than the second word.
constexpr size_t kEventWords = 6;  // what RCM_GETEVENTARGS points at

// Which words an event's text uses: Name takes the first as a string pointer, Number the first as
// an integer, Key and Page the first two.
enum class Shown { Nothing, Name, Key, Number, Page };

struct EventRow {
    WORD Code;
    const wchar_t* Text;
    Shown Arguments;
};

// A notification is described by the row with its code; a Nothing row leaves the argument words
// unread.
constexpr EventRow kEvents[] = {
    {RCN_PICTUREACTIVATED, L"picture activated", Shown::Nothing},
    {RCN_FIELDACTIVATED, L"field activated", Shown::Name},
    {RCN_DOUBLECLICKED, L"double click", Shown::Nothing},
    {RCN_SAVING, L"saving", Shown::Nothing},
    {RCN_PRINTHEADER, L"printing the header", Shown::Page},
    {RCN_PRINTFOOTER, L"printing the footer", Shown::Page},
    {RCN_MODIFIED, L"modified", Shown::Nothing},
    {RCN_RBUTTONDOWN, L"right button down", Shown::Nothing},
    {RCN_CARETMOVED, L"caret moved", Shown::Nothing},
    {RCN_SCROLLED, L"scrolled", Shown::Nothing},
    {RCN_LBUTTONDOWN, L"left button down", Shown::Nothing},
    {RCN_LBUTTONUP, L"left button up", Shown::Nothing},
    {RCN_MOUSEMOVE, L"mouse move", Shown::Nothing},
    {RCN_RBUTTONUP, L"right button up", Shown::Nothing},
    {RCN_KEY, L"key", Shown::Key},
    {RCN_SETFOCUS, L"focus gained", Shown::Nothing},
    {RCN_KILLFOCUS, L"focus lost", Shown::Nothing},
    {RCN_ERROR, L"error", Shown::Number},
};

// The text brings its own leading space or comma, so the caller appends it directly. It is a copy,
// as the words last only as long as the notification.
std::wstring Arguments(Shown shown, std::span<const LPARAM> words) {
    // The formatted cases need at most about 35 characters; a name has no such bound and is joined
    // as a string instead.
    std::array<wchar_t, 64> text{};
    switch (shown) {
    case Shown::Nothing: return L"";
    case Shown::Name: {
        const auto* name = reinterpret_cast<const wchar_t*>(words[0]);
        return name ? std::wstring(L" \"") + name + L"\"" : L" (none)";
    }
    case Shown::Key:
        // Bit 0 of the second word is Shift and bit 1 is Ctrl: the words 0x25 and 3 give " 0x25
        // with Shift with Ctrl".
        std::swprintf(text.data(), text.size(), L" 0x%02X%ls%ls", static_cast<unsigned>(words[0]),
                      (words[1] & 1) ? L" with Shift" : L"", (words[1] & 2) ? L" with Ctrl" : L"");
        break;
    case Shown::Number: std::swprintf(text.data(), text.size(), L" %d", static_cast<int>(words[0])); break;
    case Shown::Page:
        std::swprintf(text.data(), text.size(), L", page %d of %d", static_cast<int>(words[0]),
                      static_cast<int>(words[1]));
        break;
    }
    return text.data();
}

}  // namespace

std::wstring DescribeEvent(HWND editor, WORD code) {
    for (const EventRow& row : kEvents) {
        if (row.Code != code) continue;
        // Sent, not posted: the answer is needed before this notification returns.
        const auto* words = reinterpret_cast<const LPARAM*>(SendMessageW(editor, RCM_GETEVENTARGS, 0, 0));
        const std::wstring arguments = words ? Arguments(row.Arguments, std::span(words, kEventWords)) : L"";
        return std::wstring(L"Event: ") + row.Text + arguments;
    }
    // A code without a row is still shown, by its number.
    return L"Event: code " + std::to_wstring(code);
}
