// The demo: a small program of the host that shows the control off, driving it through its exports, as the host's
// virtual machine does, and its own messages where the host has no operation, and listening to the notifications it
// sends its parent.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "standin/machine/host_object.h"

constexpr WORD kEditorId = 100;

struct Demo {
    HWND Window = nullptr;
    HWND Status = nullptr;  // the last event on the left, the answer of the last export on the right
    HostObject Editor;
    HostObject AddressList;  // the report control that the mail merge binds the letter to, once it is used
    std::wstring File;       // where Save writes, empty before the first Open or Save As
    bool HeaderFooterShown = false;

    // Calls an export and shows what it answered.
    template <typename... Arguments>
    HostResult Run(std::wstring_view name, Export ordinal, const Arguments&... arguments) {
        const HostResult result = Editor.Call(ordinal, arguments...);
        ShowAnswer(name, result);
        return result;
    }

    // Sends the control one of its own messages and shows what it answered.
    void Request(std::wstring_view name, UINT message) const;

    void ShowAnswer(std::wstring_view name, const HostResult& result) const;
    void ShowEvent(std::wstring_view text) const;
};

// The commands of the menu and the accelerators; each answers whether the id was one of them.
bool RunCommand(Demo& demo, WORD command);
bool OpenDocument(Demo& demo, const std::wstring& file);
void CheckViewItems(Demo& demo, HMENU menu);
// Before the window is closed: false when the user keeps it, to save first or by cancelling.
bool MayClose(Demo& demo);

// The mail merge: binds the letter's fields to the address list, and steps through its rows.
void UseAddressList(Demo& demo);
void NextLetter(Demo& demo);
void PreviousLetter(Demo& demo);

// What the notification with this code says, with its arguments, which the control hands out only during it.
std::wstring DescribeEvent(HWND editor, WORD code);
