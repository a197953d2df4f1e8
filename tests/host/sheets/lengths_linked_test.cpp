// Lengths on the property pages: how a value shows in an edit and what a typed text reads back as.
#include <doctest/doctest.h>

#include <array>
#include <climits>
#include <string>

#include "base/scoped.h"
#include "host/sheets/lengths.h"

namespace {

constexpr int kItem = 100;

// An edit inside a window that stands for the page.
class LengthEdit {
public:
    LengthEdit()
        : page_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr)) {
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 200, 20, page_, reinterpret_cast<HMENU>(kItem), nullptr,
                        nullptr);
    }
    ~LengthEdit() { DestroyWindow(page_); }
    LengthEdit(const LengthEdit&) = delete;
    LengthEdit& operator=(const LengthEdit&) = delete;

    std::wstring Shown(i32 value) {
        RtcSetDlgItemMeasure(page_, kItem, value);
        std::array<wchar_t, 64> text{};
        GetDlgItemTextW(page_, kItem, text.data(), static_cast<int>(text.size()));
        return text.data();
    }
    i32 Read(const std::wstring& typed) {
        SetDlgItemTextW(page_, kItem, typed.c_str());
        return RtcGetDlgItemMeasure(page_, kItem);
    }
    LRESULT Limit() const { return SendDlgItemMessageW(page_, kItem, EM_GETLIMITTEXT, 0, 0); }

private:
    HWND page_;
};

std::wstring Separator() {
    std::array<wchar_t, 21> text{};
    GetProfileStringW(L"intl", L"sDecimal", L".", text.data(), static_cast<DWORD>(text.size()));
    return text.data();
}

}  // namespace

TEST_CASE("a length shows three decimals after the user's separator, with one sign before a negative value") {
    LengthEdit edit;
    const std::wstring dot = Separator();
    const struct {
        i32 Value;
        std::wstring Text;
    } cases[] = {
        {1500, L"1" + dot + L"500"},  {7, L"0" + dot + L"007"},      {0, L"0" + dot + L"000"},
        {-250, L"-0" + dot + L"250"}, {-1500, L"-1" + dot + L"500"}, {-1, L"-0" + dot + L"001"},
    };
    for (const auto& row : cases) {
        CAPTURE(row.Value);
        CHECK(edit.Shown(row.Value) == row.Text);
        // What is shown reads back as the same value.
        CHECK(edit.Read(row.Text) == row.Value);
    }
    CHECK(edit.Limit() == 6);
}

TEST_CASE("a typed length is rounded at a tenth of a thousandth and then cut toward zero") {
    LengthEdit edit;
    const struct {
        const wchar_t* Typed;
        i32 Value;
    } cases[] = {
        {L"1", 1000},
        {L"abc", 0},
        {L"", 0},
        {L"1.2345", 1234},
        {L"1.23496", 1235},
        {L"-1.2345", -1234},
        {L"-1.23496", -1235},
        {L"2.54", 2540},
        {L"1e30", INT_MAX},
        {L"-1e30", INT_MIN},
        {L"nan", 0},
        // Only the first eleven characters are read.
        {L"0000000001.5", 1000},
    };
    for (const auto& row : cases) {
        CAPTURE(std::wstring(row.Typed));
        CHECK(edit.Read(row.Typed) == row.Value);
    }
}

TEST_CASE("rounding to decimals goes half away from zero") {
    CHECK(RtcRoundDecimals(2.25, 1) == doctest::Approx(2.3));
    CHECK(RtcRoundDecimals(-2.25, 1) == doctest::Approx(-2.3));
    CHECK(RtcRoundDecimals(2.24, 1) == doctest::Approx(2.2));
    CHECK(RtcRoundDecimals(12345.5, 0) == 12346);
    CHECK(RtcRoundDecimals(-12345.5, 0) == -12346);
}
