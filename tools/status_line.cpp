#include "tools/status_line.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "base/drawing.h"
#include "base/text.h"
#include "base/user.h"
#include "base/window_instance.h"
#include "include/tool_messages.h"

namespace {

constexpr size_t kMaxFields = 10;
constexpr size_t kMaxFieldText = 19;
constexpr size_t kMaxLineText = 254;

constexpr int kFontHeight = 16;
constexpr int kFontPadding = 6;  // the line's height less its font's
constexpr int kBorderHeight = 2;

constexpr int kGap = 2;  // beside and below a frame
constexpr int kFrameTop = 3;
constexpr int kTextTop = 4;
constexpr int kMessageLeft = 4;
constexpr int kProgressLeft = 11;
constexpr int kProgressBoxLeft = 7;

struct StatusField {
    bool Framed = false;
    int Width = 0;
    std::array<wchar_t, kMaxFieldText + 1> Text{};
};

// Keeps at most `length` characters of a message's text, and reads no further than it keeps.
void KeepText(std::span<wchar_t> buffer, LPARAM text, size_t length) {
    const wchar_t* characters = text ? reinterpret_cast<const wchar_t*>(text) : L"";
    CopyTruncated(buffer, {characters, wcsnlen(characters, std::min(length, buffer.size() - 1))});
}

int PixelsFrom(WPARAM wParam) {
    return static_cast<int>(std::min<WPARAM>(wParam, MAXSHORT));
}

void DrawSunkenFrame(HDC dc, const RECT& frame) {
    DrawOutline(dc, frame, GetSysColor(COLOR_BTNSHADOW), kWhite);
}

class StatusLine {
public:
    explicit StatusLine(HWND window) : window_(window) { MakeFont(nullptr); }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case STM_SETMINWIDTH: minWidth_ = PixelsFrom(wParam); break;
        case STM_ADDFIELD: AddField({.Framed = lParam != 0, .Width = PixelsFrom(wParam)}); break;
        case STM_SETTEXT: SetFieldText(wParam, lParam); break;
        case STM_SHOWMESSAGE: ShowMessage(lParam, wParam); break;
        case STM_CLEARMESSAGE: ClearMessage(); break;
        case STM_GETHEIGHT: return height_;
        case STM_SETPROGRESS: SetProgress(lParam, wParam); break;
        case WM_SETFONT: SetFont(reinterpret_cast<HFONT>(wParam)); break;
        case WM_SIZE: RepaintNow(window_); break;
        case WM_PAINT: Paint(); break;
        default: return DefWindowProcW(window_, message, wParam, lParam);
        }
        return 0;
    }

private:
    void MakeFont(HFONT model) {
        LOGFONTW description{};
        if (model && GetObjectW(model, sizeof description, &description)) {
            font_.Reset(HostShrCreateFontIndirect(&description));
        } else {
            font_.Reset(
                HostShrCreateFont(kFontHeight, 0, 0, 0, FW_THIN, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH, L"Tahoma"));
        }
        const bool bordered = (GetWindowLongW(window_, GWL_STYLE) & WS_BORDER) != 0;
        height_ = MetricsOf(ClientDC(window_).Get(), font_.Get()).tmHeight + kFontPadding;
        if (bordered) height_ += kBorderHeight;
    }

    void SetFont(HFONT model) {
        MakeFont(model);
        RepaintNow(window_);
    }

    void AddField(const StatusField& field) {
        if (fieldCount_ < kMaxFields) fields_[fieldCount_++] = field;
    }

    void SetFieldText(size_t index, LPARAM text) {
        if (index >= fieldCount_) return;
        KeepText(fields_[index].Text, text, kMaxFieldText);
        if (!messageShown_) DrawFieldText(ClientDC(window_).Get(), index);
    }

    void SetProgress(LPARAM text, size_t length) {
        KeepText(progress_, text, length);
        if (messageShown_) return;
        const RECT client = ClientRectOf(window_);
        const int right = std::max<int>(minWidth_, client.right - WidthOfFields(fieldCount_)) - kGap - 1;
        const RECT box{kProgressBoxLeft, kTextTop, right, client.bottom - kGap};
        DrawInBox(ClientDC(window_).Get(), box, kProgressLeft, TA_LEFT, TextIn(progress_));
    }

    void ShowMessage(LPARAM text, size_t length) {
        KeepText(message_, text, length);
        messageShown_ = true;
        RepaintOver();
    }

    void ClearMessage() {
        FillSolid(ClientDC(window_).Get(), ClientRectOf(window_), kLightGrey);
        messageShown_ = false;
        RepaintOver();
    }

    void RepaintOver() const { RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

    int WidthOfFields(size_t count) const {
        int width = 0;
        for (const StatusField& field : std::span(fields_).first(count)) width += field.Width;
        return width;
    }

    // Where the first field ends: at the right edge, or beyond it when the text area would get too narrow.
    int FieldsEnd() const {
        return std::max<int>(ClientRectOf(window_).right, minWidth_ + kGap + WidthOfFields(fieldCount_));
    }

    RECT FieldFrame(size_t index) const {
        const int end = FieldsEnd() - WidthOfFields(index);
        return {end - fields_[index].Width, kFrameTop, end - kGap, ClientRectOf(window_).bottom - kGap};
    }

    RECT ProgressFrame() const {
        const RECT client = ClientRectOf(window_);
        const int room = client.right - WidthOfFields(fieldCount_) - kGap;
        return {kGap, kFrameTop, room < minWidth_ ? minWidth_ + 1 : room - 1, client.bottom - kGap};
    }

    void Paint() const {
        PAINTSTRUCT paint;
        const PaintingDC dc = BeginPainting(window_, paint);
        const RECT client = ClientRectOf(window_);
        if (messageShown_) {
            return DrawInBox(dc.Get(), {0, 1, client.right, client.bottom}, kMessageLeft, TA_LEFT, TextIn(message_));
        }
        DrawRow(dc.Get(), 0, 0, client.right, kWhite);
        for (size_t index = 0; index < fieldCount_; ++index) {
            if (fields_[index].Framed) DrawSunkenFrame(dc.Get(), FieldFrame(index));
            DrawFieldText(dc.Get(), index);
        }
        DrawProgressArea(dc.Get());
    }

    void DrawFieldText(HDC dc, size_t index) const {
        const RECT frame = FieldFrame(index);
        const RECT box{frame.left + 1, kTextTop, frame.right, frame.bottom};
        DrawInBox(dc, box, (box.left + box.right) / 2, TA_CENTER, TextIn(fields_[index].Text));
    }

    void DrawProgressArea(HDC dc) const {
        const RECT frame = ProgressFrame();
        DrawSunkenFrame(dc, frame);
        const SavedDC saved = SaveState(dc);
        SelectObject(dc, font_.Get());
        SetBkMode(dc, TRANSPARENT);
        RECT box{kProgressLeft, kTextTop, frame.right, frame.bottom};
        DrawTextW(dc, progress_.data(), -1, &box, DT_SINGLELINE | DT_VCENTER);
    }

    void DrawInBox(HDC dc, const RECT& box, int x, UINT alignment, std::wstring_view text) const {
        const SavedDC saved = SaveState(dc);
        SelectObject(dc, font_.Get());
        SetBkColor(dc, kLightGrey);
        SetTextAlign(dc, alignment);
        ExtTextOutW(dc, x, kTextTop, ETO_OPAQUE | ETO_CLIPPED, &box, text.data(), static_cast<UINT>(text.size()),
                    nullptr);
    }

    HWND window_;
    UniqueFont font_;
    int height_ = 0;
    int minWidth_ = 0;
    std::array<StatusField, kMaxFields> fields_{};  // from right to left
    size_t fieldCount_ = 0;
    std::array<wchar_t, kMaxLineText + 1> progress_{};
    std::array<wchar_t, kMaxLineText + 1> message_{};
    bool messageShown_ = false;
};

}  // namespace

LRESULT CALLBACK StatusWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<StatusLine>(window, message, wParam, lParam);
}
