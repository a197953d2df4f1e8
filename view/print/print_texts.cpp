#include "view/print/print_texts.h"

#include <algorithm>
#include <cwchar>

#include "base/module.h"
#include "resources/print_ids.h"

namespace {

// The loaded strings live as long as the process: a job hands the page format back to its caller.
constexpr size_t kStringCapacity = 64;
constexpr UINT kFirstString = IDS_PRINT_PAGE;
constexpr UINT kLastString = IDS_PRINT_DEVICE;

struct LoadedString {
    bool Loaded = false;
    std::array<wchar_t, kStringCapacity> Text{};
};

LoadedString loaded[kLastString - kFirstString + 1];

// Fills a fixed buffer, so that a caller's text of any length costs nothing but its first characters.
class TextBuilder {
public:
    void Add(std::wstring_view piece) {
        const size_t room = text_.size() - 1 - length_;
        length_ += piece.copy(text_.data() + length_, room);
    }
    PrintText Take() {
        text_[length_] = L'\0';
        return text_;
    }

private:
    PrintText text_{};
    size_t length_ = 0;
};

PrintText Replace(std::wstring_view format, std::wstring_view placeholder, std::wstring_view value) {
    TextBuilder text;
    const size_t at = format.find(placeholder);
    if (at == std::wstring_view::npos) {
        text.Add(format);
    } else {
        text.Add(format.substr(0, at));
        text.Add(value);
        text.Add(format.substr(at + placeholder.size()));
    }
    return text.Take();
}

}  // namespace

const wchar_t* PrintString(UINT id) {
    if (id < kFirstString || id > kLastString) return L"";
    LoadedString& string = loaded[id - kFirstString];
    if (!string.Loaded) {
        if (LoadStringW(ThisModule(), id, string.Text.data(), static_cast<int>(string.Text.size())) <= 0)
            string.Text[0] = L'\0';
        string.Loaded = true;
    }
    return string.Text.data();
}

PrintText FormatNumber(std::wstring_view format, u32 number) {
    std::array<wchar_t, 16> digits{};
    const int length = _snwprintf(digits.data(), digits.size() - 1, L"%lu", static_cast<unsigned long>(number));
    return Replace(format, L"%u", {digits.data(), static_cast<size_t>(std::max(length, 0))});
}

PrintText FormatText(std::wstring_view format, std::wstring_view text) {
    return Replace(format, L"%s", text);
}
