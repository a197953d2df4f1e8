#include "view/document_info.h"

#include <cwchar>
#include <string_view>

#include "base/global_memory.h"
#include "base/text.h"
#include "core/upcalls.h"

namespace {

static_assert(std::tuple_size_v<decltype(DocumentInfo::Texts)> == kDocInfoTexts);

// A global copy of a stored string; null when it cannot be read or memory is refused.
HGLOBAL CopyOut(VMemHeap& heap, VHandle stored) {
    const VMemView<const wchar_t> text(heap, stored);
    if (!text) return nullptr;
    return GlobalCopyOf<wchar_t>(TextIn(text.Span()), 1).Release();
}

// A heap copy of a caller's string; None when memory is refused.
VHandle StoreCopy(VMemHeap& heap, const wchar_t* text) {
    const std::wstring_view chars(text, std::wcslen(text));
    return VMemCopyOf<wchar_t>(heap, chars, 1).Release();
}

}  // namespace

bool DocInfoCopyOut(Engine& engine, DocInfoBlock& out) {
    const DocumentInfo& info = engine.View.DocInfo;
    bool copied = true;
    for (int index = 0; index < kDocInfoTexts; ++index) {
        const VHandle stored = info.Texts[index];
        out.Texts[index] = stored == VHandle::None ? nullptr : CopyOut(engine.Heap, stored);
        if (stored != VHandle::None && !out.Texts[index]) copied = false;
    }
    out.SaveCount = info.SaveCount;
    out.Version = info.Version;
    return copied;
}

bool DocInfoStore(Engine& engine, const DocInfoBlock& in) {
    bool stored = true;
    for (int index = 0; index < kDocInfoUserTexts; ++index) {
        // A parent told of a heap failure may have destroyed the window.
        if (EngineGone(engine)) return false;
        const auto* text = static_cast<const wchar_t*>(in.Texts[index]);
        const VHandle copy = text ? StoreCopy(engine.Heap, text) : VHandle::None;
        if (text && copy == VHandle::None) stored = false;
        VHandle& slot = engine.View.DocInfo.Texts[index];
        if (slot != VHandle::None) VMemFree(engine.Heap, slot);
        slot = copy;
    }
    return stored;
}
