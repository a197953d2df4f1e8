// The paragraph values of each line as an export tells them: alignment, spacing, and the tab stops and indents of the
// line's table.
#pragma once

#include "core/document/records.h"
#include "core/engine/engine.h"
#include "formats/rtf/bridge/export_link.h"

class RtfParagraphValues {
public:
    // The alignment and spacing of every line, wrapped ones too, and its tab table unless it was the one sent last.
    [[nodiscard]] bool Send(Engine& engine, const RtfLink& link, const LineRec& line);

    // After CVM_PARD the converter's paragraph has no stops or indents left, so the next table goes again, even one
    // that the paragraph before shared.
    void Forget() { sent_ = VHandle::None; }

    // Whether the table of the line last sent holds the end of a text area, which ends the line as a hard break does.
    bool EndsArea() const { return endsArea_; }

private:
    [[nodiscard]] bool SendTable(Engine& engine, const RtfLink& link, VHandle table);

    VHandle sent_ = VHandle::None;
    bool sentEndsArea_ = false;
    bool endsArea_ = false;
};
