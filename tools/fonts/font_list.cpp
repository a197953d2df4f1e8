/*
 * Turns GDI's font enumeration into the two ordered lists of a FontListCtx. GDI calls back for
 * each font, and the callback finds the place by binary search and inserts there, so no sorting
 * follows. A callback that answers 0 ends the enumeration early. FontListEnumNames comes first,
 * because it empties the whole context and measures the densities by which AddSize converts
 * heights; FontListEnumSizes can then run for one face after another.
 */
#include "tools/fonts/font_list.h"

#include "base/gdi.h"
#include "base/text.h"

namespace {

FontListCtx& ListFrom(LPARAM context) {
    return *reinterpret_cast<FontListCtx*>(context);
}

void Enumerate(FontListCtx& list, HDC dc, std::wstring_view face, FONTENUMPROCW callback) {
    LOGFONTW pattern = {};
    // DEFAULT_CHARSET makes GDI enumerate every character set; zero would mean the ANSI set alone.
    pattern.lfCharSet = DEFAULT_CHARSET;
    CopyTruncated(pattern.lfFaceName, face);
    EnumFontFamiliesExW(dc, &pattern, callback, reinterpret_cast<LPARAM>(&list), 0);
}

// The entry with this height, or the one before which it belongs.
const FontSizeEntry* FontListFindSize(const FontListCtx& list, LONG height) {
    return std::ranges::lower_bound(list.Sizes, height, {}, [](const auto& entry) { return entry.Font.lfHeight; });
}

int CALLBACK AddSize(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
    FontListCtx& list = ListFrom(context);
    const FontSizeEntry* place = FontListFindSize(list, font->lfHeight);
    // Another font of a height already listed, such as a second style, is passed over. TRUE lets
    // the enumeration go on.
    if (place != list.Sizes.end() && place->Font.lfHeight == font->lfHeight) return TRUE;

    const bool onScreen = list.SizePass == FontDevice::Screen;
    const int height = onScreen ? metrics->tmHeight - metrics->tmInternalLeading : LOWORD(font->lfHeight);
    FontSizeEntry entry = {LOWORD(type), FontSizeToQuarterPoints(height, list.Density(list.SizePass)), *font};
    // A width of zero lets GDI choose the one that suits the height.
    entry.Font.lfWidth = 0;
    return list.Sizes.Insert(static_cast<size_t>(place - list.Sizes.begin()), entry);
}

std::wstring_view ScriptSuffix(BYTE charSet) {
    switch (charSet) {
    case EASTEUROPE_CHARSET: return L" CE";
    case RUSSIAN_CHARSET: return L" CYR";
    case GREEK_CHARSET: return L" Greek";
    case TURKISH_CHARSET: return L" TUR";
    default: return {};
    }
}

}  // namespace

void FontListEnumNames(FontListCtx& list, HDC printer, FaceSources sources) {
    const WindowDC screen = ClientDC(nullptr);
    const HDC reference = printer ? printer : screen.Get();
    // Must come before the densities are stored, since it resets them too, along with the sizes
    // and the current name.
    list = {};
    list.ScreenDensity = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    list.ReferenceDensity = GetDeviceCaps(reference, LOGPIXELSY);
    list.ReferenceTextCaps = GetDeviceCaps(reference, TEXTCAPS);
    // The printer goes first because EnumFuncFonts keeps the device of the first find. With no
    // printer and FaceSources::Printer neither call runs, and the list stays empty.
    if (printer) Enumerate(list, printer, {}, EnumFuncFonts);
    if (sources == FaceSources::PrinterAndScreen) Enumerate(list, screen.Get(), {}, EnumFuncFonts);
}

void FontListEnumSizes(FontListCtx& list, HDC printer, FontDevice device, std::wstring_view face) {
    list.Sizes.Clear();
    // AddSize reads this during the enumeration, and FontSizeSelectTyped uses it later to pick the
    // density.
    list.SizePass = device;
    CopyTruncated(list.SizedFace, face);
    // An empty name would enumerate every family.
    if (face.empty()) return;
    const WindowDC screen = ClientDC(nullptr);
    Enumerate(list, printer && device == FontDevice::Reference ? printer : screen.Get(), face, AddSize);
}

int FontListFindName(const FontListCtx& list, std::wstring_view face) {
    const auto* found = std::ranges::find(list.Names, face, [](const auto& entry) { return TextIn(entry.Name); });
    return found == list.Names.end() ? kNoItem : static_cast<int>(found - list.Names.begin());
}

u16 FontSizeToQuarterPoints(i64 height, int density) {
    constexpr int kHundredthsPerInch = 7200;
    constexpr int kHundredthsPerQuarter = 25;
    if (density <= 0) return 0;
    const i64 hundredths = std::abs(height) * kHundredthsPerInch / density;
    return static_cast<u16>((hundredths + kHundredthsPerQuarter / 2) / kHundredthsPerQuarter);
}

int CALLBACK EnumFuncFonts(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM context) {
    HostVector<FontNameEntry>& names = ListFrom(context).Names;
    FontNameEntry entry = {LOWORD(type), type & RASTER_FONTTYPE ? FontDevice::Screen : FontDevice::Reference};
    CopyTruncated(entry.Name, TextIn(font->lfFaceName));

    const auto before = [](const auto& a, const auto& b) { return lstrcmpW(a.Name.data(), b.Name.data()) < 0; };
    FontNameEntry* place = std::ranges::lower_bound(names, entry, before);
    if (place == names.end() || before(entry, *place)) {
        return names.Insert(static_cast<size_t>(place - names.begin()), entry);
    }
    // Neither name sorts before the other, so the face is already listed. Only its types grow; its
    // device stays that of the first find.
    place->Types |= entry.Types;
    return TRUE;
}

int CALLBACK EnumFuncSizes(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
    LOGFONTW marked = *font;
    const size_t length = CopyTruncated(marked.lfFaceName, TextIn(font->lfFaceName));
    // The suffix starts on the terminator of the copied name: " CYR" goes in at index 5 of
    // "Arial". A name that fills the array leaves no room, and the suffix is cut off.
    CopyTruncated(std::span(marked.lfFaceName).subspan(length), ScriptSuffix(font->lfCharSet));
    return AddSize(&marked, metrics, type, context);
}
