#include "host/wrappers/documents.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <optional>
#include <span>

#include "base/global_memory.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/fields/field_reload.h"
#include "host/properties/properties.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/selection.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/pane_messages.h"
#include "resources/document_errors_ids.h"

namespace {

constexpr int kDone = 1;
constexpr int kRefused = -1;

// How a save opens its file: made anew, for reading and writing, shared with any reader.
constexpr WPARAM kSaveFileMode = OF_CREATE | OF_SHARE_DENY_NONE | OF_READWRITE;

// The edit target of WLM_SETEDITTARGET.
enum class EditTarget : WPARAM { Body = 0, Header = 1, Footer = 2 };

LPARAM TextArgument(const wchar_t* text) {
    return reinterpret_cast<LPARAM>(text);
}

// A document cannot go into an input field; the user hears why.
void ShowNoDocumentInField(const RtcControl& control) {
    std::array<wchar_t, 128> caption{};
    std::array<wchar_t, 256> text{};
    LoadStringW(control.LibraryInstance, IDS_CONTROL_ERROR_CAPTION, caption.data(), static_cast<int>(caption.size()));
    LoadStringW(control.LibraryInstance, IDS_NO_DOCUMENT_IN_FIELD, text.data(), static_cast<int>(text.size()));
    MessageBoxW(GetParent(control.Engine), text.data(), caption.data(), MB_ICONEXCLAMATION);
}

std::optional<UINT> OpenMessage(OpenMode mode, DocFileType type) {
    const bool replace = mode == OpenMode::Replace;
    switch (type) {
    case DocFileType::Text: return replace ? WLM_LOADTEXTFILE : WLM_INSERTTEXTFILE;
    case DocFileType::Rtf: return replace ? WLM_LOADRTFFILE : WLM_INSERTRTFFILE;
    default: return std::nullopt;
    }
}

std::optional<UINT> SaveMessage(DocFileType type) {
    switch (type) {
    case DocFileType::Native: return WLM_SAVENATIVEFILE;
    case DocFileType::Text: return WLM_SAVETEXTFILE;
    case DocFileType::Text2: return WLM_SAVETEXTFILE2;
    case DocFileType::Rtf: return WLM_SAVERTFFILE;
    case DocFileType::TextMode4: return WLM_SAVETEXTMODE4;
    case DocFileType::TextMode8: return WLM_SAVETEXTMODE8;
    case DocFileType::TextMode9: return WLM_SAVETEXTMODE9;
    }
    return std::nullopt;
}

// The file's name as the first event argument for as long as the save runs, where a host that hears of the save
// during it finds it. The copy goes with the save, unless the host took the control down meanwhile: then it goes
// with the control's memory.
class SavedFileName {
public:
    SavedFileName(RtcControl& control, const wchar_t* fileName)
        : control_(control), copy_(HostShrStrDup(control.Context, fileName, control.Pool)) {
        control_.EventArgs[0] = reinterpret_cast<LPARAM>(copy_);
    }
    ~SavedFileName() {
        if (control_.Gone()) return;
        if (control_.EventArgs[0] == reinterpret_cast<LPARAM>(copy_)) control_.EventArgs[0] = 0;
        if (copy_) HostShrFree(control_.Context, copy_);
    }
    SavedFileName(const SavedFileName&) = delete;
    SavedFileName& operator=(const SavedFileName&) = delete;

private:
    RtcControl& control_;
    wchar_t* copy_;
};

std::optional<EditTarget> TargetOf(const RtcControl& control, DocPart part) {
    const ControlPaneWindows panes = ControlPanes(control);
    switch (part) {
    case DocPart::Header: return panes.Header ? std::optional(EditTarget::Header) : std::nullopt;
    case DocPart::Footer: return panes.Footer ? std::optional(EditTarget::Footer) : std::nullopt;
    default: return EditTarget::Body;
    }
}

// Characters of the edit target's document, and of its selection.
LRESULT TextLength(const RtcControl& control) {
    return SendEngine(control, WM_GETTEXTLENGTH);
}
int SelectedLength(const RtcControl& control) {
    return std::max(RtcGetSelLength(control.Window), 0);
}

// The characters that the RTF text put into the edit target, or nothing when the engine refused it. A selection that
// the text did not replace means that the paste did not take.
std::optional<LRESULT> InsertRtf(RtcControl& control, const wchar_t* rtf) {
    const LRESULT before = TextLength(control);
    const int selected = SelectedLength(control);
    const UniqueGlobal block = GlobalCopyOf(std::span<const wchar_t>(rtf, wcslen(rtf)), 1);
    if (!block || control.Gone()) return std::nullopt;
    if (SendEngine(control, WLM_PASTERTF, 0, reinterpret_cast<LPARAM>(block.Get())) < 1 || control.Gone()) {
        return std::nullopt;
    }
    // The text may have set page margins of its own, and the control's print settings say what they are.
    const RtcPrintSpec& print = control.Print;
    RtcSetPageMargins(control.Window, {print.MarginLeft, print.MarginRight, print.MarginTop, print.MarginBottom});
    if (control.Gone()) return std::nullopt;
    const LRESULT after = TextLength(control);
    if (control.Gone()) return std::nullopt;
    RtcFieldsReload(control.Window, FieldReload::Merge);
    if (control.Gone() || SelectedLength(control) > 0) return std::nullopt;
    return after - before + selected;
}

}  // namespace

int RtcOpenDocument(HWND window, const wchar_t* fileName, OpenMode mode, DocFileType type) {
    const ControlHold control(window);
    if (!control || !fileName) return kRefused;
    if (RtcFieldAtCaret(*control) != 0) {
        ShowNoDocumentInField(*control);
        return kRefused;
    }
    const std::optional<UINT> message = OpenMessage(mode, type);
    if (!message || control->Gone()) return kRefused;
    if (!SendEngine(*control, *message, 0, TextArgument(fileName)) || control->Gone()) return kRefused;
    RtcFieldsReload(window, mode == OpenMode::Replace ? FieldReload::Reset : FieldReload::Merge);
    // The designer's report holds the document, so it has changed.
    if (!control->Gone()) RtcDesignerCall<DesignerEntry::SetNeedSave>(*control);
    return kDone;
}

int RtcSaveDocument(HWND window, const wchar_t* fileName, DocFileType type) {
    const ControlHold control(window);
    if (!control || !fileName || *fileName == L'\0') return kRefused;
    const std::optional<UINT> message = SaveMessage(type);
    if (!message) return kRefused;
    const SavedFileName name(*control, fileName);
    // An existing file makes the engine ask the host first, which may take the control down before it answers.
    const bool saved = SendEngine(*control, *message, kSaveFileMode, TextArgument(fileName)) != 0;
    return saved && !control->Gone() ? kDone : kRefused;
}

int RtcInsertPicture(HWND window, const wchar_t* fileName) {
    constexpr int kInserted = 0;
    const ControlHold control(window);
    if (!control || !fileName) return kRefused;
    // The user may resize the picture that goes in.
    constexpr WPARAM kResizable = 1;
    const bool inserted = SendEngine(*control, WLM_INSERTPICTURE, kResizable, TextArgument(fileName)) != 0;
    // Loading the picture changed the mouse pointer.
    if (!control->Gone()) RtcSetPointer(window, control->Pointer);
    return inserted ? kInserted : kRefused;
}

int RtcPasteRTF(HWND window, const wchar_t* rtf, DocPart part) {
    const ControlHold control(window);
    if (!control) return 0;
    const std::optional<EditTarget> target = TargetOf(*control, part);
    if (!target) return kRefused;
    SendEngine(*control, WLM_SETEDITTARGET, static_cast<WPARAM>(*target));
    const std::optional<LRESULT> inserted = rtf && !control->Gone() ? InsertRtf(*control, rtf) : LRESULT{0};
    if (control->Gone()) return kRefused;
    SendEngine(*control, WLM_SETEDITTARGET, static_cast<WPARAM>(EditTarget::Body));
    return inserted && *inserted > 0 ? static_cast<int>(*inserted) : kRefused;
}
