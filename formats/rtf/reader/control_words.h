// The control words and symbols that the reader knows, and what each asks of it. All others are passed over.
#pragma once

#include <string_view>

#include "include/integers.h"

// The comments name the argument. A "code" is that of a notification.
enum class RtfAction : u8 {
    None,

    // Text.
    Character,  // the character
    Unicode,
    FallbackCount,
    OptionalHyphen,
    Binary,
    DropText,

    // The character format.
    Flag,     // CvCharFlag
    FlagOff,  // CvCharFlag
    Font,
    AssociatedFont,
    Size,
    Color,
    Raise,
    Lower,
    Superscript,
    Subscript,
    Baseline,
    Plain,
    Language,

    // Paragraphs and what stands in them; reported only where text is.
    Break,   // code
    Mark,    // code
    Length,  // code
    Align,   // code
    LeftIndent,
    RightIndent,
    ResetParagraph,

    // The document.
    Start,
    CodePage,
    DefaultFont,
    DefaultLanguage,
    Landscape,
    Unsigned,     // code
    Signed,       // code
    Number,       // code
    Information,  // code
    Date,         // code
    DatePart,     // RtfDatePart

    // Destinations. Those with a code send it now, and the code after it at the end of the group.
    Ignorable,
    FontTable,
    ColorTable,
    StyleSheet,
    Info,
    Picture,
    TextGroup,     // code
    FieldPart,     // code
    DroppedGroup,  // code

    // Inside the tables and pictures.
    Family,  // CvFontFamily
    CharSet,
    FaceName,
    Red,
    Green,
    Blue,
    StyleNumber,
    StyleBase,
    StyleNext,
    PictureValue,  // RtfPictureValue
};

enum class RtfDatePart : u16 { Year, Month, Day, Hour, Minute, Second };

enum class RtfPictureValue : u16 {
    Bitmap,
    Metafile,
    BitsPerPixel,
    Planes,
    BytesPerLine,
    Width,
    Height,
    GoalWidth,
    GoalHeight,
    CropLeft,
    CropTop,
    CropRight,
    CropBottom,
    ScaleX,
    ScaleY,
};

struct RtfControlWord {
    template <typename Value = u16>
    constexpr RtfControlWord(std::wstring_view name, RtfAction action, Value argument = {})
        : Name(name), Action(action), Argument(static_cast<u16>(argument)) {}

    std::wstring_view Name;  // without the backslash
    RtfAction Action;
    u16 Argument;
};

// For an unknown name, a word whose action is None.
const RtfControlWord& RtfKeywordLookup(std::wstring_view name);
