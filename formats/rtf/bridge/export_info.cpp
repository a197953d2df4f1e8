#include "formats/rtf/bridge/export_info.h"

#include <array>
#include <optional>

#include "base/host_memory.h"
#include "base/text.h"
#include "core/device/page_geometry.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

// The messages of the information texts and times, in the order of the document's information.
constexpr std::array<UINT, 6> kTextMessages = {CVM_TITLE,  CVM_SUBJECT,  CVM_OPERATOR,
                                               CVM_AUTHOR, CVM_KEYWORDS, CVM_DOCCOMM};
constexpr std::array<UINT, 3> kTimeMessages = {CVM_CREATIM, CVM_REVTIM, CVM_PRINTIM};
static_assert(kTextMessages.size() + kTimeMessages.size() == std::tuple_size_v<decltype(DocumentInfo::Texts)>);

// Where each number of a time starts, and where the next one's separator stands.
struct DatePart {
    size_t Start;
    size_t End;
    i32 CvDate::*Field;
};
constexpr DatePart kDateParts[] = {
    {0, 4, &CvDate::Year},   {5, 7, &CvDate::Month},    {8, 10, &CvDate::Day},
    {11, 13, &CvDate::Hour}, {14, 16, &CvDate::Minute}, {17, 19, &CvDate::Second},
};

constexpr int kDecimalBase = 10;

// As the C library's atoi reads it: an optional sign, then the digits up to anything else.
i16 NumberIn(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    int value = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9') break;
        value = value * kDecimalBase + (digit - L'0');
    }
    return static_cast<i16>(negative ? -value : value);
}

// A stored text, copied so that no heap piece stays locked while the converter hears of it.
std::optional<HostVector<wchar_t>> CopyOf(VMemHeap& heap, VHandle stored) {
    const VMemView<const wchar_t> text(heap, stored);
    if (!text) return std::nullopt;
    const std::wstring_view chars = TextIn(text.Span());
    HostVector<wchar_t> copy;
    if (!copy.Append({chars.data(), chars.size()})) return std::nullopt;
    return copy;
}

bool SendText(const RtfLink& link, UINT message, const HostVector<wchar_t>& text) {
    const CvString record{static_cast<i32>(text.size()), text.data()};
    return link.Send(message, &record);
}

bool SendTime(const RtfLink& link, UINT message, const HostVector<wchar_t>& text) {
    const CvDate date = ParseDocDate({text.data(), text.size()});
    return link.Send(message, &date);
}

using SendStored = bool (*)(const RtfLink&, UINT, const HostVector<wchar_t>&);

bool SendEach(Engine& engine, const RtfLink& link, std::span<const VHandle> stored, std::span<const UINT> messages,
              SendStored send) {
    for (size_t index = 0; index < messages.size(); ++index) {
        if (stored[index] == VHandle::None) continue;
        const std::optional<HostVector<wchar_t>> text = CopyOf(engine.Heap, stored[index]);
        if (!text || !send(link, messages[index], *text)) return false;
    }
    return true;
}

// Without a printer the paper is the text area with the left margin on both sides and the top margin above and below,
// since the view keeps no right or bottom margin, so that no margin comes out negative.
UnitPair PaperOf(Engine& engine) {
    if (const std::optional<UnitPair> measured = PageGetPhysicalSize(engine)) return *measured;
    const EngineView& view = engine.View;
    return {2 * view.LeftMargin + view.TextWidth, 2 * view.TopMargin + view.TextHeight};
}

}  // namespace

CvDate ParseDocDate(std::wstring_view text) {
    CvDate date{kCvNone, kCvNone, kCvNone, kCvNone, kCvNone, kCvNone};
    for (const DatePart& part : kDateParts) {
        if (part.Start >= text.size()) break;
        date.*part.Field = NumberIn(text.substr(part.Start, part.End - part.Start));
    }
    return date;
}

bool RtfExportInfo(Engine& engine, const RtfLink& link) {
    const DocumentInfo& info = engine.View.DocInfo;
    const std::span<const VHandle> stored = info.Texts;
    return link.Send(CVM_INFO_BEGIN) &&
           SendEach(engine, link, stored.first(kTextMessages.size()), kTextMessages, SendText) &&
           SendEach(engine, link, stored.subspan(kTextMessages.size()), kTimeMessages, SendTime) &&
           link.Send(CVM_VERSION, static_cast<LPARAM>(info.SaveCount)) &&
           link.Send(CVM_VERN, static_cast<LPARAM>(info.Version)) && link.Send(CVM_INFO_END);
}

bool RtfExportPage(Engine& engine, const RtfLink& link) {
    const EngineView& view = engine.View;
    const UnitPair paper = PaperOf(engine);
    const int right = view.TextWidth == 0 ? 0 : paper.X - view.LeftMargin - view.TextWidth;
    const int bottom = paper.Y - view.TextHeight - view.TopMargin;
    const std::pair<UINT, int> values[] = {
        {CVM_PAPERW, paper.X},       {CVM_PAPERH, paper.Y}, {CVM_MARGL, view.LeftMargin},  {CVM_MARGR, right},
        {CVM_MARGT, view.TopMargin}, {CVM_MARGB, bottom},   {CVM_DEFTAB, view.DefaultTab},
    };
    return std::ranges::all_of(values, [&](const std::pair<UINT, int>& value) {
        return link.Send(value.first, TwipsFromUnits(view.Unit, value.second));
    });
}
