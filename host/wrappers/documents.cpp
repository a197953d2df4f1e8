#include "host/wrappers/documents.h"

// Not built yet: every request is refused.

int RtcOpenDocument(HWND /*control*/, const wchar_t* /*fileName*/, OpenMode /*mode*/, DocFileType /*type*/) {
    return -1;
}

int RtcSaveDocument(HWND /*control*/, const wchar_t* /*fileName*/, DocFileType /*type*/) {
    return -1;
}

int RtcInsertPicture(HWND /*control*/, const wchar_t* /*fileName*/) {
    return -1;
}

int RtcPasteRTF(HWND /*control*/, const wchar_t* /*rtf*/, DocPart /*part*/) {
    return 0;
}
