#include "edit/clipboard.h"

// Placeholder definitions, replaced as the operations are built.
UINT FragmentClipFormat() {
    return RegisterClipboardFormatW(kFragmentFormatName);
}

UINT RtfClipFormat() {
    return RegisterClipboardFormatW(L"Rich Text Format");
}

bool ClipboardPutAll(Engine&, ClipCopy) {
    return false;
}

ClipboardContents ClipboardGetAll() {
    return {};
}

const ClipboardCache& ClipboardCached() {
    static const ClipboardCache none;
    return none;
}

void ClipboardRenderFormat(UINT) {}

bool ClipboardRenderAll(Engine&) {
    return false;
}

void ClipboardForget(Engine&) {}
