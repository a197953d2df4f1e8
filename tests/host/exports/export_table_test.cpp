// Every export for the host's virtual machine, with what it hands back when it cannot run: the fallback value and the
// kind of its result, which arguments make a call null, and what a window without a control gets.
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "include/export_ordinals.h"
#include "include/host_machine.h"
#include "include/window_classes.h"
#include "standin/machine/host_object.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

namespace {

enum class Arg { Number, Text, Reference, Object };

// Which null arguments make a call null: all of them, only the first, or none.
enum class NullRule { Any, FirstOnly, ObjectOnly };

struct Kind {
    u16 Flags;
    u16 Type;
};

constexpr Kind kBoolean{VMF_SHORT, VMT_BOOLEAN};
constexpr Kind kInteger{VMF_SHORT, VMT_INTEGER};
constexpr Kind kLong{VMF_LONG, VMT_LONG};
constexpr Kind kString{VMF_STRING, VMT_STRING};
constexpr Kind kAlignment{VMF_ENUM, VMT_ALIGNMENT};
constexpr Kind kSpacing{VMF_ENUM, VMT_SPACING};
constexpr Kind kBand{VMF_ENUM, VMT_BAND};

struct Row {
    Export Ordinal;
    std::vector<Arg> Arguments;
    Kind Result;
    i32 Fallback;  // ignored for strings, which give no text
    i32 NoInstance;
    NullRule Nulls = NullRule::Any;
};

using enum Arg;

// Optional arguments are passed, so that every fetch is seen.
const Row kOperations[] = {
    {Export::rtcCanUndo, {}, kBoolean, 0, 0},
    {Export::rtcUndo, {}, kInteger, -1, -1},
    {Export::rtcClear, {}, kLong, -1, -1},
    {Export::rtcCopy, {}, kLong, -1, -1},
    {Export::rtcCut, {}, kLong, -1, -1},
    {Export::rtcPaste, {}, kInteger, -1, -1},
    {Export::rtcReplaceText, {Text}, kInteger, -1, -1},
    {Export::rtcCopyRTF, {Number, Number}, kString, 0, 0},
    {Export::rtcPasteRTF, {Text, Number}, kLong, -1, -1},
    {Export::rtcFind, {Text, Number, Number, Number, Number}, kInteger, -1, -1},
    {Export::rtcFindNext, {}, kInteger, -1, -1},
    {Export::rtcSelectText, {Number, Number, Number, Number, Number}, kLong, -1, -1},
    {Export::rtcSelectTextAll, {Number}, kLong, -1, -1},
    {Export::rtcSelectTextLine, {}, kInteger, -1, -1},
    {Export::rtcSelectTextWord, {}, kInteger, -1, -1},
    {Export::rtcSelectedLength, {}, kLong, -1, -1},
    {Export::rtcSelectedText, {}, kString, 0, 0},
    {Export::rtcSelectedLine, {}, kLong, -1, -1},
    {Export::rtcSelectedColumn, {}, kLong, -1, -1},
    {Export::rtcSelectedStart, {}, kInteger, -1, -1},
    {Export::rtcSelectedPage, {}, kLong, -1, -1},
    {Export::rtcPosition, {Reference, Reference, Reference, Reference}, kBand, 0, 0, NullRule::ObjectOnly},
    {Export::rtcLineCount, {}, kLong, -1, -1},
    {Export::rtcLineLength, {}, kInteger, -1, -1},
    {Export::rtcTextLine, {}, kString, 0, 0},
    {Export::rtcGetText, {Number}, kBoolean, 0, 0},
    {Export::rtcGetTextColor, {}, kLong, -1, -1},
    {Export::rtcGetAlignment, {}, kAlignment, -1, 0},
    {Export::rtcSetAlignment, {Number}, kInteger, -1, -1},
    {Export::rtcGetSpacing, {}, kSpacing, -1, 0},
    {Export::rtcSetSpacing, {Number}, kInteger, -1, -1},
    {Export::rtcGetParagraphSetting, {Number}, kLong, -1, -1},
    {Export::rtcSetParagraphSetting, {Number, Number}, kInteger, -1, -1},
    {Export::rtcSetTextColor, {Number}, kInteger, -1, -1},
    {Export::rtcSetTextStyle, {Number, Number, Number, Number, Number, Number}, kInteger, -1, -1},
    {Export::rtcInputFieldInsert, {Text}, kInteger, -1, -1},
    {Export::rtcInputFieldChangeData, {Text, Text}, kInteger, -1, -1},
    {Export::rtcInputFieldGetData, {Text}, kString, 0, 0},
    {Export::rtcInputFieldCurrentName, {}, kString, 0, 0},
    {Export::rtcInputFieldDeleteCurrent, {}, kInteger, -1, -1},
    {Export::rtcInputFieldLocate, {Number, Text}, kString, 0, 0},
    {Export::rtctsShareData, {Object}, kInteger, -1, -1},
    {Export::rtcInsertDocument, {Text, Number, Number}, kInteger, -1, -1},
    {Export::rtcSaveDocument, {Text, Number, Number}, kInteger, -1, -1},
    {Export::rtcInsertPicture, {Text}, kInteger, -1, -1},
    {Export::rtcScroll, {Number}, kInteger, -1, -1},
    {Export::rtcScrollNextPage, {}, kLong, -1, -1},
    {Export::rtcScrollPriorPage, {}, kLong, -1, -1},
    {Export::rtcScrollNextRow, {}, kLong, -1, -1},
    {Export::rtcScrollPriorRow, {}, kLong, -1, -1},
    {Export::rtcScrollToRow, {Number}, kInteger, -1, -1},
    {Export::rtcPageCount, {}, kInteger, -1, -1},
    {Export::rtcIsPreview, {}, kBoolean, 0, 0},
    {Export::rtcPreview, {Number}, kInteger, -1, -1},
    {Export::rtcShowHeadFoot, {Number}, kInteger, -1, -1},
    {Export::rtcPrint, {Number, Text, Number, Number}, kInteger, -1, -1, NullRule::FirstOnly},
    {Export::rtcPrintEx, {Number}, kInteger, -1, -1},
};

// A getter reads 0 wherever no control answers; a setter without a control answers the integer -1.
struct Property {
    Export Getter;
    Kind Result;
};

const Property kProperties[] = {
    {Export::rtc_attrBackColorGet, kLong},
    {Export::rtc_attrDisplayOnlyGet, kBoolean},
    {Export::rtc_attrDocumentNameGet, kString},
    {Export::rtc_attrHeaderFooterGet, kBoolean},
    {Export::rtc_attrHScrollBarGet, kBoolean},
    {Export::rtc_attrInputFieldBackColorGet, kLong},
    {Export::rtc_attrInputFieldNamesVisibleGet, kBoolean},
    {Export::rtc_attrInputFieldsVisibleGet, kBoolean},
    {Export::rtc_attrMarginBottomGet, kLong},
    {Export::rtc_attrMarginLeftGet, kLong},
    {Export::rtc_attrMarginRightGet, kLong},
    {Export::rtc_attrMarginTopGet, kLong},
    {Export::rtc_attrModifiedGet, kBoolean},
    {Export::rtc_attrPictureFrameGet, kBoolean},
    {Export::rtc_attrPointerGet, kString},
    {Export::rtc_attrPopMenuGet, kBoolean},
    {Export::rtc_attrReturnsVisibleGet, kBoolean},
    {Export::rtc_attrRulerBarGet, kBoolean},
    {Export::rtc_attrSpacesVisibleGet, kBoolean},
    {Export::rtc_attrTabBarGet, kBoolean},
    {Export::rtc_attrTabsVisibleGet, kBoolean},
    {Export::rtc_attrToolBarGet, kBoolean},
    {Export::rtc_attrUndoDepthGet, kInteger},
    {Export::rtc_attrUnitGet, kInteger},
    {Export::rtc_attrVScrollBarGet, kBoolean},
    {Export::rtc_attrWordWrapGet, kBoolean},
};

// Each setter follows its getter.
Export SetterOf(Export getter) {
    return static_cast<Export>(static_cast<u16>(getter) + 1);
}

Arg SetterArgument(const Property& property) {
    return property.Result.Type == VMT_STRING ? Text : Number;
}

VmExport* EntryOf(Export ordinal) {
    const FARPROC entry = GetProcAddress(LibraryModule(), MAKEINTRESOURCEA(static_cast<u16>(ordinal)));
    return reinterpret_cast<VmExport*>(reinterpret_cast<void*>(entry));
}

// Arguments of the right kinds; the one at `nullAt`, if any, is null.
class Arguments {
public:
    Arguments(const std::vector<Arg>& kinds, std::optional<size_t> nullAt) {
        cells_.fill(kUntouched);
        for (size_t index = 0; index < kinds.size(); ++index) {
            values_.push_back(index == nullAt ? HostArgument{kNull} : ValueOf(kinds[index], index));
        }
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    std::span<const HostArgument> Values() const { return values_; }
    // A reference that the export wrote to.
    bool AnyWritten() const {
        return std::ranges::any_of(cells_, [](i32 cell) { return cell != kUntouched; });
    }

private:
    static constexpr i32 kUntouched = 0x5A5A;

    HostArgument ValueOf(Arg kind, size_t index) {
        switch (kind) {
        case Number: return i32{1};
        case Text: return std::wstring(L"x.rtf");
        case Reference: cells_[index] = kUntouched; return &cells_[index];
        case Object: return &other_;
        }
        return kNull;
    }

    std::array<i32, 8> cells_{};
    VmObject other_;
    std::vector<HostArgument> values_;
};

HostResult CallWith(VmObject& object, Export ordinal, const std::vector<Arg>& kinds,
                    std::optional<size_t> nullAt = std::nullopt) {
    VmExport* entry = EntryOf(ordinal);
    const bool exported = entry != nullptr;
    REQUIRE(exported);
    const Arguments arguments(kinds, nullAt);
    return MachineStandin().Call(entry, object, arguments.Values());
}

// What a call that could not run hands back.
void CheckUnrun(const HostResult& result, Kind kind, i32 value, bool isNull) {
    CHECK(result.Status == kExportRan);
    CHECK_FALSE(result.Error);
    CHECK(result.UnfetchedArguments == 0);
    CHECK(result.Type == kind.Type);
    CHECK(result.Flags == (kind.Flags | (isNull ? VMF_NULL : 0)));
    if (kind.Type == VMT_STRING) {
        CHECK_FALSE(result.Text);
    } else {
        CHECK(result.Number == value);
    }
}

bool MakesNull(const Row& row, size_t argument) {
    switch (row.Nulls) {
    case NullRule::Any: return true;
    case NullRule::FirstOnly: return argument == 0;
    case NullRule::ObjectOnly: return false;
    }
    return true;
}

}  // namespace

TEST_CASE("an operation without a window hands back its fallback, null exactly when an argument that counts is") {
    for (const Row& row : kOperations) {
        CAPTURE(static_cast<int>(row.Ordinal));
        VmObject unplaced;
        CheckUnrun(CallWith(unplaced, row.Ordinal, row.Arguments), row.Result, row.Fallback, false);
        for (size_t index = 0; index < row.Arguments.size(); ++index) {
            CAPTURE(index);
            CheckUnrun(CallWith(unplaced, row.Ordinal, row.Arguments, index), row.Result, row.Fallback,
                       MakesNull(row, index));
        }
        VmObject nothing{.IsNull = true};
        CheckUnrun(CallWith(nothing, row.Ordinal, row.Arguments), row.Result, row.Fallback, true);
    }
}

TEST_CASE("an operation on a null object that has a control does not reach it") {
    ParentWindow parent;
    HostObject editor;
    REQUIRE(editor.Create(parent.Handle(), {0, 0, 300, 200}));
    REQUIRE(editor.Call(Export::rtcReplaceText, L"kept").Number == 4);
    editor.IsNull = true;
    for (const Row& row : kOperations) {
        CAPTURE(static_cast<int>(row.Ordinal));
        CheckUnrun(CallWith(editor, row.Ordinal, row.Arguments), row.Result, row.Fallback, true);
    }
    editor.IsNull = false;
    CHECK(editor.Call(Export::rtcSelectTextAll, 0).Number == 5);
}

TEST_CASE("an operation on a window that holds no control hands back its no-instance value and writes nothing") {
    ParentWindow parent;
    VmObject stranger{.Window = parent.Handle()};
    for (const Row& row : kOperations) {
        CAPTURE(static_cast<int>(row.Ordinal));
        VmExport* entry = EntryOf(row.Ordinal);
        const bool exported = entry != nullptr;
        REQUIRE(exported);
        const Arguments arguments(row.Arguments, std::nullopt);
        const HostResult result = MachineStandin().Call(entry, stranger, arguments.Values());
        CheckUnrun(result, row.Result, row.NoInstance, false);
        CHECK_FALSE(arguments.AnyWritten());
    }
}

TEST_CASE("a property getter reads 0 wherever no control answers, flagged null with the object") {
    ParentWindow parent;
    for (const Property& property : kProperties) {
        CAPTURE(static_cast<int>(property.Getter));
        VmObject unplaced;
        VmObject stranger{.Window = parent.Handle()};
        VmObject nothing{.Window = parent.Handle(), .IsNull = true};
        const HostResult alone = CallWith(unplaced, property.Getter, {});
        const HostResult foreign = CallWith(stranger, property.Getter, {});
        const HostResult null = CallWith(nothing, property.Getter, {});
        for (const HostResult* result : {&alone, &foreign, &null}) {
            CHECK(result->Status == kExportRan);
            CHECK(result->Type == property.Result.Type);
            if (property.Result.Type == VMT_STRING) {
                CHECK(result->Text.value_or(L"") == L"");
            } else {
                CHECK(result->Number == 0);
            }
        }
        CHECK(alone.Flags == property.Result.Flags);
        CHECK(foreign.Flags == property.Result.Flags);
        CHECK(null.Flags == (property.Result.Flags | VMF_NULL));
    }
}

TEST_CASE("a property setter with a window but no control answers -1, null for a null object or argument") {
    ParentWindow parent;
    for (const Property& property : kProperties) {
        const Export setter = SetterOf(property.Getter);
        CAPTURE(static_cast<int>(setter));
        const std::vector<Arg> argument{SetterArgument(property)};
        VmObject stranger{.Window = parent.Handle()};
        VmObject nothing{.Window = parent.Handle(), .IsNull = true};
        CheckUnrun(CallWith(stranger, setter, argument), kInteger, -1, false);
        CheckUnrun(CallWith(stranger, setter, argument, 0), kInteger, -1, true);
        CheckUnrun(CallWith(nothing, setter, argument), kInteger, -1, true);
        CHECK(stranger.Shadows.empty());
    }
}

TEST_CASE("the file operations refuse with the host's error when it forbids file access, and fetch nothing") {
    struct Case {
        Export Ordinal;
        std::vector<Arg> Arguments;
        const wchar_t* Name;
    };
    const Case kCases[] = {
        {Export::rtcInsertDocument, {Text, Number}, L"InsertDocument"},
        {Export::rtcInsertPicture, {Text}, L"InsertPicture"},
        {Export::rtcSaveDocument, {Text}, L"SaveDocument"},
    };
    ParentWindow parent;
    HostObject editor;
    REQUIRE(editor.Create(parent.Handle(), {0, 0, 300, 200}));
    editor.FileAccessForbidden = true;
    for (const Case& row : kCases) {
        CAPTURE(static_cast<int>(row.Ordinal));
        const HostResult result = CallWith(editor, row.Ordinal, row.Arguments);
        CHECK(result.Status == kExportRefused);
        REQUIRE(result.Error);
        CHECK(result.Error->Number == kFileAccessError);
        CHECK(result.Error->Operation == row.Name);
        CHECK_FALSE(result.HasValue());
        CHECK(result.UnfetchedArguments == static_cast<int>(row.Arguments.size()));
    }
}
