// What an input field shows, read in one place for measurement, line heights, painting and the caret: the record of a
// field run with its own text, and the data text that the field table keeps for the field's id. Both stay locked
// while the reader lives.
#pragma once

#include <string_view>

#include "core/fields/field_data.h"

class FieldText {
public:
    FieldText(Engine& engine, const RunRec& run) : FieldText(engine, static_cast<u16>(run.Type), run.Object()) {}
    // The field of id `id` whose record is `record`.
    FieldText(Engine& engine, u16 id, VHandle record);

    // False when the record cannot be read.
    explicit operator bool() const { return static_cast<bool>(head_); }
    FieldObj& Head() const { return *head_; }
    bool Has(FieldFlag flag) const { return head_->FieldFlags().Has(flag); }

    // The record's own text: a table field's name, an inline field's value.
    std::wstring_view Own() const { return own_; }
    // A table field's data, up to its NUL; empty for an inline field and for an id the table does not know.
    std::wstring_view Data() const { return data_; }
    // Whether it is a table field whose id the table holds data for.
    bool HasData() const { return static_cast<bool>(held_); }
    // Its value: a table field's data, an inline field's own text.
    std::wstring_view Value() const { return Has(FieldFlag::Table) ? data_ : own_; }
    // A table field without a fixed width is as wide as the text it shows; any other field as wide as its record says.
    bool SizedByText() const { return Has(FieldFlag::Table) && !Has(FieldFlag::FixedWidth); }
    // What the view shows of it: a table field's data unless names are shown, else its own text.
    std::wstring_view Shown(const EngineView& view) const;

private:
    VMemView<FieldObj> head_;
    VMemView<wchar_t> held_;  // the data text
    std::wstring_view own_;
    std::wstring_view data_;
};

// The text behind a field record's head: a table field's name, an inline field's value.
std::wstring_view FieldOwnText(const VMemView<FieldObj>& head);

// The text before the first CR, which is all that a field of one line shows.
std::wstring_view FieldFirstLine(std::wstring_view text);
