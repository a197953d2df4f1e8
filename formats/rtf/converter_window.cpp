/*
 * Serves the converter's messages from an instance tied to its window. An import message runs the
 * reader, which reports what it finds through the shared events object. Other messages are looked
 * up as RTF constructs and written by one of two writers, to a file or to memory; those that are
 * no construct get the default handling. An export opens its target at CVM_EXPORT_BEGIN and closes
 * it at CVM_EXPORT_END.
 */
#include "formats/rtf/converter_window.h"

#include "base/window_instance.h"
#include "formats/rtf/reader/reader.h"
#include "formats/rtf/rtf_events.h"
#include "formats/rtf/writer/writer.h"

namespace {

class RtfConvInstance {
public:
    explicit RtfConvInstance(HWND window) : window_(window), events_(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        switch (message) {
        case WM_DESTROY: Release(); return 0;
        case CVM_GETEVENTVALUE: return events_.Value();
        case CVM_IMPORTFILE: return ImportFile(text);
        case CVM_IMPORTMEMORY: return ImportMemory(text);
        }
        const RtfConstruct* construct = FindRtfConstruct(message);
        if (!construct) return DefWindowProcW(window_, message, wParam, lParam);
        // Every construct names its target in the low word of wParam, so a sender must repeat the
        // same one from begin to end.
        const bool toMemory = static_cast<CvTarget>(LOWORD(wParam)) == CvTarget::Memory;
        return toMemory ? WriteToMemory(*construct, lParam) : WriteToFile(*construct, lParam);
    }

private:
    // A parent that destroys the converter inside a notification may go on to delete the file of a stopped export at
    // once, while the message that sent the notification still holds the instance. Buffered text is dropped.
    void Release() {
        events_.Disconnect();
        file_ = {};
        memory_ = {};
    }

    LRESULT ImportFile(const wchar_t* name) {
        // The parent's answer to the failure notification becomes the result of the import
        // message, so a failure shows only if the parent answers it with something other than 0.
        switch (RtfReadFile(events_, name)) {
        case RtfReadResult::Failed: return events_.RtfNotify(CVN_OPENERROR);
        case RtfReadResult::NotRtf: return events_.RtfNotify(CVN_BADFORMAT);
        default: return 0;
        }
    }

    LRESULT ImportMemory(const wchar_t* text) {
        // Null text reads nothing and counts as success. Text that is not RTF also gives 0 and,
        // unlike a file, no CVN_BADFORMAT.
        const bool failed = text && RtfReadMemory(events_, text) == RtfReadResult::Failed;
        return failed ? events_.RtfNotify(CVN_OPENERROR) : 0;
    }

    bool WriteToFile(const RtfConstruct& construct, LPARAM lParam) {
        if (construct.Message == CVM_EXPORT_BEGIN) file_.Open(reinterpret_cast<const wchar_t*>(lParam));
        bool written = fileWriter_.Write(construct, lParam);
        if (construct.Message == CVM_EXPORT_END) written = file_.Close();
        if (!written) events_.RtfNotify(CVN_WRITEERROR);
        return written;
    }

    bool WriteToMemory(const RtfConstruct& construct, LPARAM lParam) {
        if (construct.Message == CVM_EXPORT_BEGIN) memory_.Open();
        const bool written = memoryWriter_.Write(construct, lParam);
        if (construct.Message != CVM_EXPORT_END) return written;
        // The end construct has to be written before the target is closed, since closing yields
        // the finished block.
        UniqueGlobal text = memory_.Close();
        if (!text) return false;
        // Release gives up ownership, so the block now belongs to whoever handles the
        // notification.
        events_.RtfNotify(CVN_MEMORYDONE, text.Release());
        return true;
    }

    HWND window_;
    RtfEvents events_;
    RtfFileTarget file_;
    RtfMemoryTarget memory_;
    // Members are initialised in the order they are declared, so the targets must stay above the
    // writers built on them.
    RtfWriter fileWriter_{file_};
    RtfWriter memoryWriter_{memory_};
};

}  // namespace

LRESULT CALLBACK RTFWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<RtfConvInstance>(window, message, wParam, lParam);
}
