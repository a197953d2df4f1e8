// A document of paragraphs in one font, for the tests of insertion and deletion: lines built from texts, the caret
// and the selection placed by index, and a parent that hears the notifications when a test listens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine/selection.h"
#include "tests/core/layout/layout_fixture.h"
#include "tests/support/parent_window.h"

class EditFixture : public LayoutFixture {
public:
    EditFixture();
    ~EditFixture();

    // Paragraphs in front of the closing line, which keeps its end mark alone.
    std::vector<LineAddr> Paragraphs(const std::vector<std::wstring>& texts);

    // The caret at a column of a line, with its x.
    void Caret(u32 line, u16 column);
    void Select(TextPos anchor, TextPos end);

    // The engine's notifications go to a parent from now on.
    ParentWindow& Listen();
    std::vector<int> Codes();

    u32 Count() { return static_cast<u32>(Texts().size()); }
    std::wstring Mark() const { return std::wstring(1, View.MarkChar); }

private:
    std::unique_ptr<ParentWindow> parent_;
};

// The document is sound after an edit.
#define CHECK_SOUND(fixture) CHECK(CheckDocument((fixture).engine) == "")
