#include "tools/dialogs/doc_info_dialog.h"

#include <cwchar>

#include "base/global_memory.h"
#include "base/text.h"
#include "include/doc_info.h"
#include "resources/dialog_ids.h"
#include "tools/dialogs/engine_dialog.h"

namespace {

wchar_t RegionalSeparator(const wchar_t* key, const wchar_t* fallback) {
    wchar_t text[2]{};
    GetProfileStringW(L"intl", key, fallback, text, std::size(text));
    return text[0] ? text[0] : fallback[0];
}

DateStyle RegionalDateStyle() {
    const UINT order = GetProfileIntW(L"intl", L"iDate", static_cast<int>(DateOrder::DayMonthYear));
    return {static_cast<DateOrder>(order), RegionalSeparator(L"sDate", L"."), RegionalSeparator(L"sTime", L":")};
}

// Answers the length written; an unknown order gives no date.
int WriteDay(DateText& text, DateStyle style, unsigned year, unsigned month, unsigned day) {
    const auto write = [&](const wchar_t* format, unsigned first, unsigned second, unsigned third) {
        return wsprintfW(text.data(), format, first, style.DateSeparator, second, style.DateSeparator, third);
    };
    switch (style.Order) {
    case DateOrder::MonthDayYear: return write(L"%02u%c%02u%c%u", month, day, year);
    case DateOrder::DayMonthYear: return write(L"%02u%c%02u%c%u", day, month, year);
    case DateOrder::YearMonthDay: return write(L"%u%c%02u%c%02u", year, month, day);
    }
    return 0;
}

// The items from IDC_INFO_TITLE on stand in the order of the record's texts.
class DocInfoDialog : public EngineDialog<DocInfoDlgBlock> {
public:
    using EngineDialog::EngineDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam)); return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: return DlgGrayIfDisabled(wParam, lParam);
        case WM_DESTROY: DeleteChildFont(); return FALSE;
        default: return FALSE;
        }
    }

private:
    void Open() {
        DlgSetChildFonts();
        DocInfoBlock info{};
        SendEngine(WLM_GETDOCINFO, 0, &info);
        for (int index = 0; index < kDocInfoTexts; ++index) ShowText(index, UniqueGlobal(info.Texts[index]));
        SetDlgItemInt(dialog_, IDC_INFO_SAVE_COUNT, info.SaveCount, FALSE);
        ShowVersion(info.Version);
        Center();
    }

    void ShowText(int index, const UniqueGlobal& block) const {
        const GlobalView<wchar_t> text(block.Get());
        if (!text) return;
        const int item = IDC_INFO_TITLE + index;
        if (index < kDocInfoUserTexts) {
            SetDlgItemTextW(dialog_, item, text.Span().data());
        } else {
            SetDlgItemTextW(dialog_, item, DocInfoFormatDate(text.Span().data(), RegionalDateStyle()).data());
        }
    }

    void ShowVersion(u32 version) const {
        wchar_t text[std::size(L"65535.255a")]{};
        wsprintfW(text, L"%u.%02u%c", HIWORD(version), HIBYTE(version), LOBYTE(version));
        SetDlgItemTextW(dialog_, IDC_INFO_VERSION, text);
    }

    void Command(int id) const {
        if (id == IDCANCEL) End(FALSE);
        if (id == IDOK && Apply()) End(TRUE);
    }

    // A null text would remove the stored one, so nothing is sent unless there is memory for all.
    bool Apply() const {
        std::array<UniqueGlobal, kDocInfoUserTexts> blocks;
        std::array<GlobalView<wchar_t>, kDocInfoUserTexts> texts;
        DocInfoBlock info{};
        for (int index = 0; index < kDocInfoUserTexts; ++index) {
            const HWND edit = Item(IDC_INFO_TITLE + index);
            const int size = GetWindowTextLengthW(edit) + 1;
            blocks[index] = GlobalAllocate(size * sizeof(wchar_t));
            texts[index] = GlobalView<wchar_t>(blocks[index].Get());
            if (!texts[index]) return false;
            GetWindowTextW(edit, texts[index].Span().data(), size);
            info.Texts[index] = texts[index].Span().data();
        }
        SendEngine(WLM_SETDOCINFO, 0, &info);
        return true;
    }
};

INT_PTR CALLBACK DocInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<DocInfoDialog>(dialog, message, wParam, lParam);
}

}  // namespace

DateText DocInfoFormatDate(const wchar_t* stored, DateStyle style) {
    constexpr int kFields = 6;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    DateText text{};
    if (std::swscanf(stored, L"%4u-%2u-%2u-%2u.%2u.%2u", &year, &month, &day, &hour, &minute, &second) != kFields) {
        CopyTruncated(text, stored);
        return text;
    }
    wchar_t* time = text.data() + WriteDay(text, style, year, month, day);
    wsprintfW(time, L" %02u%c%02u%c%02u", hour, style.TimeSeparator, minute, style.TimeSeparator, second);
    return text;
}

INT_PTR DocInfoDialogBox(HWND parent, DocInfoDlgBlock* block) {
    return DlgRun(IDD_DOC_INFO, parent, DocInfoDlgProc, block);
}
