// Printing the runs of one line of a PaintedWindow item by item, as the page walk does, into a recording DC whose
// records a test then reads: the text drawn with its widths and colours, the fonts, bitmaps, mappings and lines.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "include/page_record.h"
#include "tests/view/painted_window.h"

// An enhanced metafile being recorded, and what it drew once it is closed.
class RecordingDC {
public:
    // On the screen's terms, or on those of the reference DC, such as a printer's.
    explicit RecordingDC(HDC reference = nullptr);
    ~RecordingDC();
    RecordingDC(const RecordingDC&) = delete;
    RecordingDC& operator=(const RecordingDC&) = delete;

    HDC Dc() const { return dc_; }

    struct Text {
        POINT At{};
        std::wstring Chars;
        std::vector<i32> Advances;
        COLORREF Color = 0;  // the text colour in force
        std::wstring Face;   // of the font last made
    };
    struct Bitmap {
        RECT Target{};
        RECT Source{};  // from the bitmap's bottom row, as GDI counts
    };
    // Ends the recording and reads it.
    void Close();

    std::vector<Text> Texts;
    std::vector<Bitmap> Bitmaps;
    std::vector<std::pair<POINT, POINT>> Lines;  // from a move to the line's end
    std::vector<RECT> Rectangles;
    std::vector<RECT> Clips;
    std::vector<POINT> ViewportOrigins;
    std::vector<SIZE> ViewportExtents;
    std::vector<POINT> WindowOrigins;
    std::vector<SIZE> WindowExtents;
    int BitBlts = 0;

private:
    static int CALLBACK Read(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM self);

    HDC dc_ = nullptr;
    HENHMETAFILE done_ = nullptr;
    COLORREF color_ = 0;
    std::wstring face_;
    POINT moved_{};
};

// A record as it was built, with its characters and advances copied out of the buffer.
struct BuiltItem {
    PageRecord Record{};
    std::wstring Chars;
    std::vector<i32> Advances;
    LOGFONTW Font{};  // of the record's font, when it has one
};

struct PrintedLine {
    std::vector<BuiltItem> Items;
    i32 Ascent = 0;  // of the line, as printing measures it
    i32 Height = 0;
};

// The body of the output, in the recording's units.
constexpr RECT kPrintBody{100, 200, 100000, 100000};
constexpr i32 kPrintY = 50;

// Builds and, with a DC, draws a record of each run of the line, moving the line x on by each as the page walk does.
PrintedLine PrintLineItems(PaintedWindow& window, u32 lineIndex, HDC output);

// The device widths of the characters in a font of the document.
std::vector<i32> DeviceWidths(PaintedWindow& window, u16 font, std::wstring_view text);
