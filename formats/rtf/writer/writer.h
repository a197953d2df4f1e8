// Turns export messages into RTF text. It keeps no document: groups open and close as the messages say.
#pragma once

#include "formats/rtf/writer/constructs.h"
#include "formats/rtf/writer/target.h"
#include "include/converter_messages.h"

class RtfWriter {
public:
    explicit RtfWriter(RtfTarget& target) : target_(target) {}

    // False when the construct cannot be made from `lParam`, or the target has failed.
    [[nodiscard]] bool Write(const RtfConstruct& construct, LPARAM lParam);

private:
    bool WriteBody(RtfConstruct::Body body, LPARAM lParam);
    bool WriteRecord(RtfConstruct::Body body, const void* record);
    void WriteRun(const CvTextRun& run);
    void WriteCell(const CvTextRun& run);
    bool WriteFont(const CvFontEntry& font);
    void WriteColor(const CvColorEntry& color);
    void WriteStyle(const CvStyleEntry& style);
    void WriteString(const CvString& string);
    void WriteDate(const CvDate& date);
    void WriteFlags(Flags<CvCharFlag> flags);
    void WriteUnlessNone(std::wstring_view word, i32 number);

    RtfTarget& target_;
    UINT codePage_ = CP_ACP;  // the one that the header names
    i64 nextColor_ = 0;
};
