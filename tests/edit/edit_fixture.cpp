/*
 * Starts the engine in insert mode without word wrap and gives edit tests short ways to place the
 * caret, select and hear notifications. Listen has to run before Codes, which reads from the
 * parent window that Listen creates.
 */
#include "tests/edit/edit_fixture.h"

#include <doctest/doctest.h>

#include "core/measure/line_position.h"
#include "include/control_ids.h"

EditFixture::EditFixture() {
    View.DisplayFlags.Set(DisplayFlag::Insert);
    View.DisplayFlags.Clear(DisplayFlag::WordWrap);
    PutCaret(0, 0);
}

EditFixture::~EditFixture() {
    // The member parent_ is destroyed after this body, so the engine lets go of the child's handle
    // first.
    engine.Window = nullptr;
}

std::vector<LineAddr> EditFixture::Paragraphs(const std::vector<std::wstring>& texts) {
    std::vector<LineAddr> lines;
    for (const std::wstring& text : texts) lines.push_back(Paragraph(text));
    PutCaret(0, 0);
    return lines;
}

void EditFixture::Caret(u32 line, u16 column) {
    PutCaret(line, column);
    CaretXFromColumn(engine);
}

void EditFixture::Select(TextPos anchor, TextPos end) {
    Selection = {
        .AnchorColumn = anchor.Column, .AnchorLine = anchor.Line, .EndColumn = end.Column, .EndLine = end.Line};
    View.StateFlags.Set(StateFlag::Selection);
    // The caret goes to the end point, so a selection made backward leaves it in front of the
    // anchor.
    Caret(end.Line, end.Column);
}

ParentWindow& EditFixture::Listen() {
    parent_ = std::make_unique<ParentWindow>();
    engine.Window = parent_->CreateChild(L"STATIC", IDC_ENGINE, {0, 0, 400, 300});
    REQUIRE(engine.Window);
    View.OptionFlags.Set(OptionFlag::InputNotify);
    return *parent_;
}

std::vector<int> EditFixture::Codes() {
    std::vector<int> codes;
    for (const Notification& notification : parent_->TakeNotifications()) codes.push_back(notification.Code);
    return codes;
}
