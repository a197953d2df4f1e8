// The control's own requests: the rows of every subject in one family. The event arguments belong to no subject.
#include <algorithm>
#include <array>

#include "host/control/requests/requests.h"
#include "host/control/window_proc.h"
#include "include/control_messages.h"

namespace {

// The address of the words that the control fills before each event it sends.
LRESULT OnGetEventArgs(RtcControl& control, const ControlMessage&) {
    return reinterpret_cast<LRESULT>(control.EventArgs.data());
}

constexpr ControlRow kEventRequests[] = {
    {RCM_GETEVENTARGS, OnGetEventArgs},
};

// Room for every number from RCM_INSERTDOCUMENT on.
constexpr size_t kMostRequests = 127;

struct RequestTable {
    std::array<ControlRow, kMostRequests> Rows{};
    size_t Count = 0;

    RequestTable() {
        for (const ControlFamily subject :
             {EditingRequests(), SelectionRequests(), FormatRequests(), DocumentRequests(), RtfRequests(),
              HeaderFooterRequests(), FieldRequests(), RowRequests(), FindRequests(), PrintRequests(),
              CurrentFieldRequests(), SheetRequests(), ControlFamily(kEventRequests)}) {
            const ControlFamily fitting = subject.first(std::min(subject.size(), Rows.size() - Count));
            std::ranges::copy(fitting, Rows.begin() + static_cast<std::ptrdiff_t>(Count));
            Count += fitting.size();
        }
    }
};

}  // namespace

ControlFamily ControlProgrammingMessages() {
    static const RequestTable table;
    return ControlFamily(table.Rows).first(table.Count);
}
