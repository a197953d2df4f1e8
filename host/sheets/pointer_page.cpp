#include "host/sheets/pointer_page.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string_view>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/page_data.h"
#include "include/control_messages.h"
#include "include/host_grid.h"

namespace {

constexpr std::wstring_view kDefaultPointer = L"ARROW!";
constexpr const wchar_t* kReportPointer = L"tessera.pointer";
constexpr std::wstring_view kReportAssign = L"tessera.pointer=";
constexpr u32 kPointerPageOptions = 4;

// Copies what fits, always terminated.
void SetName(HostPointerPageBlock& block, std::wstring_view name) {
    const size_t length = std::min(name.size(), kHostPointerNameLength - 1);
    std::copy_n(name.data(), length, block.Name);
    block.Name[length] = L'\0';
}

void SetNameOr(HostPointerPageBlock& block, const wchar_t* name) {
    SetName(block, name && *name ? std::wstring_view(name) : kDefaultPointer);
}

// The report's assignment of the name; a quote inside the name would end the text early and carry the rest into the
// report's expression, so such a name is not sent.
bool TellReport(HWND grid, std::wstring_view name) {
    if (name.find(L'"') != std::wstring_view::npos) return false;
    std::array<wchar_t, kReportAssign.size() + kHostPointerNameLength + 2> expression{};
    std::wstring_view(kReportAssign).copy(expression.data(), kReportAssign.size());
    size_t end = kReportAssign.size();
    expression[end++] = L'"';
    end += name.copy(expression.data() + end, kHostPointerNameLength - 1);
    expression[end] = L'"';
    return HostGridModify(grid, expression.data()) != 0;
}

// The report answers its pointer as a name between quotes; an answer that is missing, names nothing between them or
// begins with "?" gives the default.
void PointerFromReport(const wchar_t* answer, HostPointerPageBlock& block) {
    const std::wstring_view text = answer ? std::wstring_view(answer) : std::wstring_view();
    const bool named = text.size() > 2 && text.front() != L'?';
    SetName(block, named ? text.substr(1, text.size() - 2) : kDefaultPointer);
}

}  // namespace

void RtcPointerPageBegin(const RtcControl& control, PropPageData& data, HostPointerPageBlock& block) {
    block = HostPointerPageBlock{};
    if (!data.RunTime)
        SetNameOr(block, RtcDesignerCall<DesignerEntry::PtrGet>(control));
    else if (data.Embedded)
        PointerFromReport(HostGridDescribe(data.BoundGrid, kReportPointer), block);
    else
        SetNameOr(block, control.Pointer);
    HostShrPrepareString(block.Name);
    block.Options = kPointerPageOptions;
    block.Context = data.Context;
    block.Sheet = &data;
    block.Update = RTC_PropPtrUpdate;
}

int WINAPI RTC_PropPtrUpdate(void* parameter) {
    auto& block = *static_cast<HostPointerPageBlock*>(parameter);
    auto& data = *static_cast<PropPageData*>(block.Sheet);
    data.Applied = TRUE;
    const ControlHold control(data.Control);
    if (!control) return 1;
    // The page's name may have lost its terminator.
    block.Name[kHostPointerNameLength - 1] = L'\0';
    if (!data.RunTime) {
        RtcDesignerCall<DesignerEntry::PtrUpdate>(*control, static_cast<const wchar_t*>(block.Name));
        return 1;
    }
    SendMessageW(control->Window, RCM_SETPOINTER, 0, reinterpret_cast<LPARAM>(block.Name));
    if (data.Embedded && !control->Gone()) TellReport(data.BoundGrid, block.Name);
    return 1;
}
