// An engine window whose document the typing tests build and read line by line, through the library's own calls.
#pragma once

#include <string>
#include <vector>

#include "core/document/record_ref.h"
#include "tests/support/document_fixture.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

struct LineShape {
    std::wstring Text;  // the closing line's without its end mark
    u16 Flags = 0;
    u8 Kind = 0;
    u8 Level = 0;
};

// A line that refuses typed text.
struct RefusingLine {
    const char* Name;
    LineFlag Flag;
    u8 Kind;
};
inline constexpr RefusingLine kRefusingLines[] = {
    {"protected", LineFlag::Protected, ParaKind::Plain},
    {"heading", LineFlag::Shown, ParaKind::Heading},
    {"level heading", LineFlag::Shown, ParaKind::LevelHeading},
};

class TypingWindow {
public:
    // Word wrap off, so that lines stay as the test makes them, and the caret on the empty document's only line.
    explicit TypingWindow(DWORD style = 0);

    HeldRow Row() { return HeldRow(window_.Window()); }
    EngineWindow& Window() { return window_; }

    // Lines in front of the closing line, each ended by a paragraph end; the caret then stands on line `caretLine` at
    // `column`.
    void MakeLines(const std::vector<std::wstring>& texts, u32 caretLine, u16 column);
    void PutCaret(u32 line, u16 column);
    // Sets the flag on the caret line and gives it the kind.
    void MarkCaretLine(LineFlag flag, u8 kind);

    std::vector<std::wstring> Texts();
    std::vector<LineShape> Shapes();
    std::vector<RunSpec> Runs(u32 line);
    std::vector<VHandle> Tables();
    LineAddr AddressOf(u32 line);
    // The document checked, with the height of all lines summed against DocHeight.
    std::string Check();

private:
    EngineWindow window_;
};
