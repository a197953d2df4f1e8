// Gives tokens their meaning: keeps the state of each open group, and turns words and text into notifications.
#pragma once

#include "formats/rtf/reader/font_table_reader.h"
#include "formats/rtf/reader/picture_reader.h"
#include "formats/rtf/reader/style_reader.h"
#include "formats/rtf/reader/text_decoder.h"
#include "formats/rtf/reader/tokenizer.h"

// In half points.
constexpr i32 kRtfPlainSize = 24;

// What holds until the document says otherwise.
struct RtfDefaults {
    i32 Size;
    UINT CodePage;
};

// Text is gathered until a brace or a word that is not itself a character, so "a\u233?b" is reported as one piece.
class RtfInterpreter {
public:
    // Starts inside the document's group, behind \rtf.
    RtfInterpreter(RtfEvents& events, RtfDefaults defaults);

    void RtfDispatchToken(const RtfToken& token);

    // False for good once memory has been refused.
    bool Ok() const { return ok_ && text_.Ok() && fonts_.Ok() && styles_.Ok() && picture_.Ok(); }
    // The document's group has closed.
    bool Finished() const { return finished_; }

private:
    // Where a group's text goes. In a skipped group, words have no effect either.
    enum class Destination : u8 {
        Text,
        FontTable,
        FontEntry,
        ColorTable,
        StyleSheet,
        StyleEntry,
        Info,
        Picture,
        PictureDetail,
        Skipped,
    };

    // What "{" saves and "}" restores.
    struct Group {
        CvTextRun Format{};
        i32 Language = 0;
        i32 FallbackCount = 1;
        bool CharSetKnown = false;  // a font has told the character set of Format
        Destination Where = Destination::Text;
        bool Ignorable = false;
    };

    // A notification that is due when the group at that depth closes.
    struct Ending {
        size_t Depth;
        WORD Code;
    };

    // Groups and destinations: interpreter.cpp.
    void OpenGroup();
    void CloseGroup();
    void NotifyAtClose(WORD code);
    void SendEnding(WORD code);
    void Enter(Destination destination, WORD beginCode, WORD endCode);
    void EnterFromText(Destination destination, WORD beginCode);
    void BeginIgnorable();
    void ResumeIgnorable(RtfAction firstAction);
    bool TakeDestinationWord(const RtfControlWord& word);
    bool In(Destination destination) const { return group_.Where == destination; }
    bool InFontTable() const { return In(Destination::FontTable) || In(Destination::FontEntry); }
    bool InStyleSheet() const { return In(Destination::StyleSheet) || In(Destination::StyleEntry); }
    bool InPicture() const { return In(Destination::Picture) || In(Destination::PictureDetail); }

    // Text: interpreter_text.cpp.
    bool TakeTextWord(const RtfControlWord& word, i32 number);
    void TakeText(std::wstring_view raw);
    void TakeSemicolon(std::wstring_view raw);
    void TakeUnicode(i32 number);
    void TakeCharacter(wchar_t character);
    bool BeginText();
    UINT TextCodePage() const;
    void FlushText();
    void SendText(std::span<wchar_t> text);
    LRESULT NotifyWithFormat(WORD code, std::span<const wchar_t> text = {});

    // All other words: interpreter_words.cpp.
    void TakeWord(const RtfControlWord& word, i32 number);
    bool TakeFontTableWord(const RtfControlWord& word, i32 number);
    bool TakeColorTableWord(const RtfControlWord& word, i32 number);
    bool TakeFormatWord(const RtfControlWord& word, i32 number);
    bool TakeParagraphWord(const RtfControlWord& word, i32 number);
    void TakeDocumentWord(const RtfControlWord& word, i32 number);
    void BeginFontEntry(i32 number);
    void SelectFont(i32 number);
    void SetDefaultFont(i32 number);
    void UseDefaultFontCharSet();
    void Raise(i32 halfPoints);
    void Lower(i32 halfPoints);
    void ResetCharacters();
    void ResetParagraph();

    RtfEvents& events_;
    Group group_;
    HostVector<Group> outerGroups_;
    HostVector<Ending> endings_;
    std::optional<Destination> beforeIgnorable_;  // between \* and the word behind it

    RtfTextDecoder text_;
    i32 fallbackLeft_ = 0;
    bool droppingText_ = false;        // up to the next word or brace
    std::optional<WORD> information_;  // the notification that the piece being gathered is for
    bool afterText_ = false;           // text or "}" came last, so a break needs no format of its own

    UINT codePage_;
    std::optional<i32> defaultFont_;
    RtfFontTableReader fonts_;
    RtfStyleReader styles_;
    RtfPictureReader picture_;
    i32 colorIndex_ = 0;
    // A component that an entry leaves out is 0.
    u8 red_ = 0;
    u8 green_ = 0;
    CvDate date_{};
    CvTextRun reported_{};

    bool finished_ = false;
    bool ok_ = true;
};
