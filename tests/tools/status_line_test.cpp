#include "base/drawing.h"
#include "tests/tools/tool_window.h"

namespace {

using Edges = std::vector<int>;

struct StatusLine : ToolWindow {
    explicit StatusLine(int minWidth) : ToolWindow(kStatusClass, 0, {200, 22}) {
        Send(STM_SETMINWIDTH, minWidth);
        Send(STM_ADDFIELD, 60, TRUE);
        Send(STM_ADDFIELD, 40, TRUE);
        InvalidateRect(Window(), nullptr, TRUE);
    }

    // The x of each frame's left and right edge in turn.
    Edges FrameEdges() const {
        // A frame begins in the shadow colour and ends in white, so the colour looked for
        // alternates with the number of edges found. An odd count means that the last frame runs
        // out of the window.
        Edges edges;
        for (int x = 0; x < 200; ++x) {
            if (Pixel({x, 4}) == (edges.size() % 2 ? kWhite : GetSysColor(COLOR_BTNSHADOW))) edges.push_back(x);
        }
        return edges;
    }

    bool HasText(int left, int right) const {
        for (int x = left; x < right; ++x) {
            if (GetRValue(Pixel({x, 12})) < 100) return true;
        }
        return false;
    }
};

}  // namespace

// The fields take 100 of the 200 pixels, which leaves more than 50 for the text. A minimum of 120
// pushes them to the right, and the last, from 162, loses its right edge beyond the window.
TEST_CASE("fields stand at the right until the text area would get too narrow") {
    CHECK(StatusLine(50).FrameEdges() == Edges{2, 97, 100, 138, 140, 198});
    CHECK(StatusLine(120).FrameEdges() == Edges{2, 121, 122, 160, 162});
}

TEST_CASE("a message covers the fields and the progress text until it is cleared") {
    const StatusLine line(50);
    const std::wstring longText(1000, L'H');
    line.Send(STM_SHOWMESSAGE, 0, reinterpret_cast<LPARAM>(longText.c_str()));
    // Field 0 is the text area, 2 the rightmost field and 10 does not exist. Field 1 gets no text,
    // so it shows later whether the long texts spill over their frames.
    for (const WPARAM field : {0, 2, 10}) line.Send(STM_SETTEXT, field, reinterpret_cast<LPARAM>(longText.c_str()));
    line.Send(STM_SETPROGRESS, longText.size(), reinterpret_cast<LPARAM>(longText.c_str()));
    CHECK(line.FrameEdges().empty());
    // The message's own letters are not counted, as their red value in the scanned row is not
    // below 100; dark pixels would come from the texts beneath.
    CHECK(!line.HasText(0, 200));

    line.Send(STM_CLEARMESSAGE);
    CHECK(line.HasText(11, 97));
    CHECK(!line.HasText(98, 140));
    CHECK(line.HasText(141, 198));
}

TEST_CASE("the status line's height follows its font, of which it keeps a copy") {
    const StatusLine line(0);
    const LRESULT usual = line.Send(STM_GETHEIGHT);
    const UniqueFont font(CreateFontW(40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    line.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()));
    CHECK(line.Send(STM_GETHEIGHT) == MetricsOf(ClientDC(nullptr).Get(), font.Get()).tmHeight + 6);
    // A null font brings back the usual height. The test's font must still exist afterwards, since
    // the line may delete its copy but not the caller's object.
    line.Send(WM_SETFONT, 0);
    CHECK(line.Send(STM_GETHEIGHT) == usual);
    CHECK(GetObjectType(font.Get()) == OBJ_FONT);
}
