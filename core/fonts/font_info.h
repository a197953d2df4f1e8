// What the engine's messages tell of a document font: its handle, its description as the device or the screen has
// it, and whether its screen description was given explicitly. Also whether a face is a device font.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "base/gdi.h"
#include "core/engine/engine.h"
#include "core/fonts/font_rec.h"
#include "include/font_param.h"

// A font of one half of the entry; kCurrentIndex is the current font. Null for an index outside the table.
[[nodiscard]] UniqueFont FontTableCreateFont(Engine& engine, u16 index, FontSide side);

// The entry's size, the device description with the face that the device really uses, and the current colour.
// Nothing for an index outside the table or while an input field is edited in place.
std::optional<FontParam> FontGetInfo(Engine& engine, u16 index);

// The same from the screen description, with the face that the display uses.
std::optional<FontParam> FontGetInfoScreen(Engine& engine, u16 index);

// Whether the entry's screen description was given explicitly; always false outside screen-fonts mode.
bool FontGetRecordFlag(Engine& engine, u16 index);

// Whether the first font of that face on `dc` is a device font.
bool FontIsDeviceFace(HDC dc, std::wstring_view face);

// Enumeration callbacks that store the font type's device bit in the u32 that `context` points to, and stop. They are
// one routine under two exported names.
extern "C" int CALLBACK EnumFuncFontsX(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context);
extern "C" int CALLBACK EnumFuncFontsFamExX(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type,
                                            LPARAM context);
