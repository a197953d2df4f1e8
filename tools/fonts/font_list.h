// The installed faces and the sizes of one of them, as the icon bar and the font dialog offer them.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "base/host_memory.h"
#include "include/font_param.h"

// The item of a list or box that is not there, as LB_ERR and CB_ERR have it.
constexpr int kNoItem = -1;

using FaceName = std::array<wchar_t, LF_FACESIZE>;

// The device that a face belongs to, and whose pixels its heights are in.
enum class FontDevice { Reference, Screen };

struct FontNameEntry {
    u16 Types = 0;                              // the font types of every enumeration that brought the face
    FontDevice Device = FontDevice::Reference;  // the screen when the first of them was a raster font
    FaceName Name = {};
};

struct FontSizeEntry {
    u16 Type = 0;
    u16 Size = 0;  // quarter points
    LOGFONTW Font = {};
};

struct FontListCtx {
    HostVector<FontNameEntry> Names;  // in lstrcmpW order, one for each face
    HostVector<FontSizeEntry> Sizes;  // by ascending height, one for each height
    FaceName SizedFace = {};          // the face that `Sizes` belongs to
    int ScreenDensity = USER_DEFAULT_SCREEN_DPI;
    int ReferenceDensity = USER_DEFAULT_SCREEN_DPI;
    int ReferenceTextCaps = 0;
    int CurrentName = kNoItem;
    FontDevice SizePass = FontDevice::Reference;  // where the sizes being enumerated are measured

    // Null for an index outside the list.
    const FontNameEntry* NameAt(int index) const {
        return index >= 0 && index < std::ssize(Names) ? &Names[static_cast<size_t>(index)] : nullptr;
    }
    int Density(FontDevice device) const { return device == FontDevice::Screen ? ScreenDensity : ReferenceDensity; }
};

enum class FaceSources { Printer, PrinterAndScreen };

// Lists the faces anew and drops the sizes. Without a printer the screen is the reference device.
void FontListEnumNames(FontListCtx& list, HDC printer, FaceSources sources);

// Lists the sizes that a face has on `device`; the display stands in for a null printer.
void FontListEnumSizes(FontListCtx& list, HDC printer, FontDevice device, std::wstring_view face);

// The index of the face with exactly this name, or kNoItem.
int FontListFindName(const FontListCtx& list, std::wstring_view face);

u16 FontSizeToQuarterPoints(i64 height, int density);

// Enumeration callbacks whose last argument points to a FontListCtx. They answer 0 when memory is refused.
// EnumFuncSizes also marks the face name with its script: "Arial CYR".
extern "C" int CALLBACK EnumFuncFonts(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context);
extern "C" int CALLBACK EnumFuncSizes(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context);
