// The mail merge: the letter's fields bound to an address list, as a host program binds them to its report control,
// one letter for each row. The list is the report of the host's report engine, which this program fills itself.
#include "demo/demo.h"
#include "standin/grid/testing.h"

namespace {

// A name and an order number in each row, under columns named as the letter's fields are.
constexpr const wchar_t* kAddresses[][2] = {
    {L"Ms Ada Fairweather", L"WL-2041"},
    {L"Mr Basil Hartwell", L"WL-2042"},
    {L"Dr Cora Lindqvist", L"WL-2043"},
};

constexpr u16 kColumnWidth = 2000;

void FillAddressList() {
    GridControls& report = GridStandin();
    report.Reset();
    report.AddColumn(L"Name", 0, kColumnWidth);
    report.AddColumn(L"Order", 0, kColumnWidth);
    for (const auto& address : kAddresses) report.AddRow({address[0], address[1]});
}

}  // namespace

void UseAddressList(Demo& demo) {
    if (!demo.AddressList.Window) {
        FillAddressList();
        demo.AddressList.Window = GridStandin().CreateGridWindow(demo.Window);
    }
    demo.Run(L"rtctsShareData", Export::rtctsShareData, &demo.AddressList);
}

void NextLetter(Demo& demo) {
    demo.Run(L"rtcScrollNextRow", Export::rtcScrollNextRow);
}

void PreviousLetter(Demo& demo) {
    demo.Run(L"rtcScrollPriorRow", Export::rtcScrollPriorRow);
}
