// A document with a font table and a reference device, for the tests of fonts and measurement. Lines are built in
// front of the closing line from text and runs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/fonts/font_rec.h"
#include "core/units.h"
#include "tests/support/document_fixture.h"

inline std::ostream& operator<<(std::ostream& stream, const PixelPair& pair) {
    return stream << "{screen " << pair.Screen << ", device " << pair.Device << "}";
}

class FontFixture : public DocumentFixture {
public:
    FontFixture();
    ~FontFixture();

    // Makes `device` the default printer and the document's reference device; kNoPrinter leaves the document with the
    // record that layout uses without a printer.
    void UseReferencePrinter(const wchar_t* device);

    // The entry for a face at a size in quarter points.
    u16 AddFont(const wchar_t* face, u16 size);

    // A line that ends its paragraph, in front of the closing line; one text run in font 0 when no runs are given.
    LineAddr AddParagraph(const std::wstring& text, std::vector<RunSpec> runs = {});

    // The widths of characters on the screen and on the device, measured here with GDI on the record's descriptions.
    PixelPair Measured(u16 font, std::wstring_view text);

    FontRec Record(u16 font);
};
