// A control made through the library's class, reached through its record, for the tests of its field-name table.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/fields/field_names.h"
#include "include/engine/field_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

// A report engine's object or handle made up for a test; the table only keeps it.
inline GridObject* FakeObject(uintptr_t value) {
    return reinterpret_cast<GridObject*>(value);
}

class FieldControl {
public:
    FieldControl()
        : window_(CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent_.Handle(),
                                  nullptr, LibraryModule(), &block_)) {
        REQUIRE(window_);
        control_ = RtcFromWindow(window_);
        REQUIRE(control_);
        REQUIRE(control_->Fields);
    }

    HWND Window() const { return window_; }
    RtcControl& Control() const { return *control_; }
    const RtcFieldTable& Table() const { return *control_->Fields; }

    // Through a copy, since a lookup upper-cases the name it is given.
    u32 Lookup(const std::wstring& name, FieldLookup mode) const {
        std::wstring copy = name;
        return RtcFieldLookup(*control_, copy.data(), mode);
    }
    int Add(const std::wstring& name, u32 id) const {
        std::wstring copy = name;
        return RtcFieldAdd(*control_, copy.data(), id);
    }

    std::wstring NameOf(u32 id) const {
        const wchar_t* name = RtcFieldName(*control_, id);
        return name ? name : L"(none)";
    }

    // Puts a field into the control's document at the caret, as a load or the user would.
    void InsertField(u16 id, const wchar_t* name) const {
        const FieldInsertBlock field{.Id = id, .Attributes = 0, .Name = name};
        REQUIRE(SendMessageW(control_->Engine, WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) == 1);
    }

private:
    ParentWindow parent_;
    RtcCreateBlock block_{};
    HWND window_;
    RtcControl* control_ = nullptr;
};
