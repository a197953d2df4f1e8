// The icon bar's seven button groups, and the formats they show.
#pragma once

#include <windows.h>

#include <optional>

#include "base/flags.h"
#include "include/font_param.h"
#include "include/integers.h"

class FormatButtons {
public:
    explicit FormatButtons(HWND bar) : bar_(bar) {}

    // Nothing for a message that is not about these formats.
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Takes the state of a clicked group and tells the bar's parent.
    void OnClick(WORD group);

private:
    void ShowStyle(Flags<CharStyle> style);
    void ShowChoice(WORD group, u8& shown, u8 choice);
    void ShowMarks(u32 marks);
    Flags<CharStyle> PressedStyle() const;
    void TakeChoice(WORD group, u8& choice) const;
    std::optional<WORD> TakeClick(WORD group);

    bool IsOn(WORD group, int button) const;
    void Turn(WORD group, int button, bool on) const;

    HWND bar_;
    Flags<CharStyle> style_;
    u8 alignment_ = 0;
    u8 spacing_ = 0;
    u8 tabKind_ = 0;
    u32 marks_ = 0;
    COLORREF color_ = 0;
};
