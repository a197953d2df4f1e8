/*
 * Both functions report failure at once and leave document and file untouched.
 */
#include "formats/text/text_file.h"

ReadResult TextLoadFile(Engine&, const wchar_t*, TextCharset) {
    return {0xFFFF, false};
}

SaveStatus TextSaveToHost(Engine&, HostFileMode, const wchar_t*, HostTextEncoding) {
    return SaveStatus::Failed;
}
