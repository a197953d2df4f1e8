#include "edit/clipboard.h"

#include <optional>
#include <utility>

#include "base/gdi.h"
#include "base/user.h"
#include "core/picture/bitmap_copy.h"
#include "edit/paste.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"

namespace {

// Shared by every engine window of the process, and touched only on their thread.
ClipboardCache cache;

// Hands the owned handle to the clipboard. Answers what the clipboard holds now: the handle, or null when there was
// none or the clipboard refused it, which frees it.
template <typename Owner>
auto Put(UINT format, Owner& owned) {
    const auto handle = owned.Get();
    if (!handle || !SetClipboardData(format, handle)) {
        owned.Reset();
        return decltype(handle){};
    }
    static_cast<void>(owned.Release());
    return handle;
}

// The clipboard's answer to closing, which the callers report as theirs.
bool Close(OpenedClipboard& open) {
    static_cast<void>(open.Release());
    return CloseClipboard() != FALSE;
}

// The picture formats of a copy. A metafile picture made from a bitmap comes with the picture routines.
void PutPicture(ClipCopy& copy) {
    static_cast<void>(Put(CF_METAFILEPICT, copy.MetaPict));
    static_cast<void>(Put(CF_DIB, copy.Dib));
    static_cast<void>(Put(CF_BITMAP, copy.Bitmap));
}

// A copy of a block on the open clipboard, for putting back once it is emptied.
UniqueGlobal DuplicateOf(UINT format) {
    return GlobalDuplicate(GetClipboardData(format));
}

}  // namespace

UINT FragmentClipFormat() {
    return RegisterClipboardFormatW(kFragmentFormatName);
}

UINT RtfClipFormat() {
    return RegisterClipboardFormatW(L"Rich Text Format");
}

// Every remembered handle takes the value of this copy, null included: emptying the clipboard freed the old ones.
bool ClipboardPutAll(Engine& engine, ClipCopy copy) {
    OpenedClipboard open = HoldClipboard(engine.Window);
    if (!open) return false;
    EmptyClipboard();
    cache.Fragment = Put(FragmentClipFormat(), copy.Fragment.Scrap);
    // Drawn for the viewers that show owner-display data, while the fragment is there.
    if (cache.Fragment) SetClipboardData(CF_OWNERDISPLAY, nullptr);
    cache.Text = Put(CF_UNICODETEXT, copy.Fragment.Text);
    ClipboardShowInCompanion(engine.View);
    // A copy of the engine's own never has RTF.
    cache.Rtf = nullptr;
    PutPicture(copy);
    return Close(open);
}

ClipboardContents ClipboardGetAll() {
    return {
        .Fragment = GetClipboardData(FragmentClipFormat()),
        .Text = GetClipboardData(CF_UNICODETEXT),
        .Bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)),
        .MetaPict = GetClipboardData(CF_METAFILEPICT),
        .Dib = GetClipboardData(CF_DIB),
    };
}

bool ClipboardCopySelection(Engine& engine) {
    std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Everything, EndRange::No);
    return copy && ClipboardPutAll(engine, std::move(*copy));
}

const ClipboardCache& ClipboardCached() {
    return cache;
}

void ClipboardShowInCompanion(const EngineView& view) {
    if (!cache.Text || !cache.Fragment || !view.ClipViewWindow) return;
    HandlePair pair{cache.Text, cache.Fragment};
    SendMessageW(view.ClipViewWindow, WLM_PASTEHANDLES, 0, reinterpret_cast<LPARAM>(&pair));
}

void ClipboardRenderFormat(UINT format) {
    if (format == CF_UNICODETEXT) {
        SetClipboardData(format, cache.Text);
    } else if (format == CF_OWNERDISPLAY) {
        SetClipboardData(format, nullptr);
    } else if (format == FragmentClipFormat()) {
        SetClipboardData(format, cache.Fragment);
    } else if (format == RtfClipFormat()) {
        SetClipboardData(format, cache.Rtf);
    }
}

// Duplicating a metafile picture comes with the picture routines, so a metafile picture does not outlive the window.
bool ClipboardRenderAll(Engine& engine) {
    OpenedClipboard open = HoldClipboard(engine.Window);
    if (!open) return false;
    UniqueGlobal text = DuplicateOf(CF_UNICODETEXT);
    UniqueGlobal rtf = DuplicateOf(RtfClipFormat());
    UniqueGlobal dib = DuplicateOf(CF_DIB);
    UniqueBitmap bitmap;
    if (const auto original = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
        bitmap = BitmapCopy(ClientDC(engine.Window).Get(), original);
    }
    EmptyClipboard();
    static_cast<void>(Put(CF_UNICODETEXT, text));
    static_cast<void>(Put(RtfClipFormat(), rtf));
    static_cast<void>(Put(CF_DIB, dib));
    static_cast<void>(Put(CF_BITMAP, bitmap));
    return Close(open);
}

void ClipboardForget(Engine& engine) {
    cache = {};
    if (const HWND companion = engine.View.ClipViewWindow) SendMessageW(companion, WLM_RESETDOC, 0, 0);
}
