/*
 * Turns a line's stored data into a terminated text in global memory and passes it to the parent.
 * ParaExtraNotify owns the copy for the length of one notification, so the parent must copy what
 * it wants to keep.
 */
#include "core/pages/para_extra.h"

#include <algorithm>

#include "base/global_memory.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// The data begins with its own size in bytes, the text of UTF-16 units follows.
using ExtraSize = u32;

}  // namespace

ExtraText ParaExtraText(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    if (!line || !line->Has(LineFlag::HasExtra) || line->Extra == VHandle::None) return {};
    const VMemView<ExtraSize> extra(engine.Heap, line->Extra);
    if (!extra) return {};
    const std::span<const wchar_t> stored = extra.Trailing<wchar_t>();
    // The declared size counts its own field: 24 bytes mean (24 - 4) / 2 = 10 units. Testing it
    // first keeps a size below 4 from wrapping round.
    const size_t declared = *extra > sizeof(ExtraSize) ? (*extra - sizeof(ExtraSize)) / sizeof(wchar_t) : 0;
    const std::span<const wchar_t> text = stored.first(std::min(declared, stored.size()));
    // Length is set even when the copy fails, so callers test Block.
    return {GlobalCopyOf(text, 1), text.size() + 1};
}

LRESULT ParaExtraNotify(Engine& engine, const LinePlace& line, ExtraNotice notice) {
    const ExtraText text = ParaExtraText(engine, line.Line);
    if (!text.Block) return 0;
    const WORD code = notice == ExtraNotice::Query ? WLN_PAGINATERUNQUERY : WLN_PAGINATERUNTEXT;
    const LRESULT answer = NotifyParent(engine, code,
                                        {reinterpret_cast<LPARAM>(text.Block.Get()), static_cast<LPARAM>(text.Length),
                                         static_cast<LPARAM>(line.Index), 0});
    return notice == ExtraNotice::Query ? answer : 0;
}
