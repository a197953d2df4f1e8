/*
 * Describes document fonts to callers by locking an entry's record and copying from it. The stored
 * face is only a request, so the description is selected into a DC and the face that GDI really
 * chose is reported in its place. The device-font check works through an enumeration whose
 * callback looks at one font and stops.
 */
#include "core/fonts/font_info.h"

#include <algorithm>

#include "core/fonts/font_description.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "include/host_shared.h"

namespace {

u16 Resolved(const Engine& engine, u16 index) {
    return index == kCurrentIndex ? engine.View.CurFont : index;
}

// The face that `dc` gives for a description.
FaceName FaceChosen(HDC dc, const LOGFONTW& description) {
    FaceName face{};
    const UniqueFont font(HostShrCreateFontIndirect(&description));
    // Declared after the font, so the selection is undone before the font is deleted; GDI does not
    // delete a font that is still selected.
    const GdiSelection selection = SelectInto(dc, font.Get());
    GetTextFaceW(dc, static_cast<int>(face.size()), face.data());
    return face;
}

// The entry's description of one side, with the face that `chooser` gives it.
template <typename Chooser>
std::optional<FontParam> DescribeEntry(Engine& engine, u16 index, FontSide side, Chooser chooser) {
    if (engine.View.StateFlags.Has(StateFlag::Locked)) return std::nullopt;
    index = Resolved(engine, index);
    const FontEntry* entry = engine.Doc.Fonts ? engine.Doc.Fonts->At(index) : nullptr;
    if (!entry) return std::nullopt;
    // The size is taken before the record is locked, and `entry` is not used after that.
    FontParam param{.Size = entry->Size};
    const VMemView<FontRec> record = FontTableLockRecord(engine, index);
    if (!record) return std::nullopt;
    // A copy, so the chosen face goes into the answer and the record keeps the face that was asked
    // for.
    LOGFONTW description = record->Half(side).Font;
    std::ranges::copy(chooser(description), description.lfFaceName);
    SetDescription(param, description);
    param.Color = engine.Doc.ColorAt(engine.View.CurColor);
    return param;
}

}  // namespace

UniqueFont FontTableCreateFont(Engine& engine, u16 index, FontSide side) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, Resolved(engine, index));
    return record ? UniqueFont(HostShrCreateFontIndirect(&record->Half(side).Font)) : UniqueFont();
}

std::optional<FontParam> FontGetInfo(Engine& engine, u16 index) {
    return DescribeEntry(engine, index, FontSide::Device, [&](const LOGFONTW& description) {
        const FontDevices devices(engine);
        // Without a printer the screen DC chooses the face for the device description.
        return FaceChosen(devices.Info() ? devices.Info() : devices.Screen(), description);
    });
}

std::optional<FontParam> FontGetInfoScreen(Engine& engine, u16 index) {
    return DescribeEntry(engine, index, FontSide::Screen, [](const LOGFONTW& description) {
        // An information context is enough, as nothing is drawn.
        const UniqueDC display(CreateICW(L"DISPLAY", nullptr, nullptr, nullptr));
        return FaceChosen(display.Get(), description);
    });
}

bool FontGetRecordFlag(Engine& engine, u16 index) {
    if (!engine.View.DisplayFlags.Has(DisplayFlag::ScreenFonts)) return false;
    const VMemView<FontRec> record = FontTableLockRecord(engine, index);
    return record && record->ExplicitScreen != 0;
}

bool FontIsDeviceFace(HDC dc, std::wstring_view face) {
    LOGFONTW description{.lfCharSet = DEFAULT_CHARSET};
    // Cut to 31 characters, which leaves the last of the 32 zeroed places as the terminator.
    std::ranges::copy(face.substr(0, LF_FACESIZE - 1), description.lfFaceName);
    // Stays 0 when the callback is not called, so a face that the DC does not have is no device
    // font.
    u32 type = 0;
    EnumFontFamiliesExW(dc, &description, EnumFuncFontsFamExX, reinterpret_cast<LPARAM>(&type), 0);
    return type != 0;
}

int CALLBACK EnumFuncFontsX(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM context) {
    *reinterpret_cast<u32*>(context) = type & DEVICE_FONTTYPE;
    // Zero ends the enumeration, so a later font cannot overwrite the first one's answer.
    return 0;
}

int CALLBACK EnumFuncFontsFamExX(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
    return EnumFuncFontsX(font, metrics, type, context);
}
