#include "tools/dialogs/font_sample.h"

#include "base/drawing.h"
#include "base/module.h"
#include "resources/font_ids.h"

void FontPreviewPaint(const FontListCtx& list, const DRAWITEMSTRUCT& sample, const FontParam& format,
                      FontDevice device) {
    LOGFONTW description = format.Font;
    if (device == FontDevice::Reference) {
        description.lfHeight = -std::abs(MulDiv(description.lfHeight, list.ScreenDensity, list.ReferenceDensity));
        description.lfWidth = 0;
    }
    const UniqueFont font(HostShrCreateFontIndirect(&description));
    const SavedDC saved = SaveState(sample.hDC);
    SelectObject(sample.hDC, font.Get());
    SetTextColor(sample.hDC, format.Color);
    SetBkMode(sample.hDC, TRANSPARENT);

    wchar_t letters[80] = {};
    LoadStringW(ThisModule(), IDS_FONT_SAMPLE, letters, static_cast<int>(std::size(letters)));
    RECT area = sample.rcItem;
    FillSolid(sample.hDC, area, kWhite);
    InflateRect(&area, -1, -1);
    DrawTextW(sample.hDC, letters, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}
