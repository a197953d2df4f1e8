// What the creation block gives the control: its properties, and in the designer the designer's libraries, which are
// never taken from the current folder.
#include <doctest/doctest.h>

#include <string>

#include "include/control_messages.h"
#include "tests/host/control/destroy_on_child.h"
#include "tests/host/control/host_control.h"
#include "tests/support/scratch_folder.h"

TEST_CASE("each property of the block reaches the control, and those the creation sets itself are applied again") {
    struct Case {
        const char* Name;
        // A pointer to member lets one loop set a different field in each row. In block.*row.Field
        // the row's member is taken first, then applied to the block.
        BOOL RtcCreateBlock::*Field;
        BOOL Value;
        Export Get;
    };
    constexpr Case kCases[] = {
        {"WordWrap", &RtcCreateBlock::WordWrap, FALSE, Export::rtc_attrWordWrapGet},
        {"InputFieldsVisible", &RtcCreateBlock::InputFieldsVisible, FALSE, Export::rtc_attrInputFieldsVisibleGet},
        {"InputFieldNamesVisible", &RtcCreateBlock::InputFieldNamesVisible, TRUE,
         Export::rtc_attrInputFieldNamesVisibleGet},
        {"PictureFrame", &RtcCreateBlock::PictureFrame, TRUE, Export::rtc_attrPictureFrameGet},
        {"ReturnsVisible", &RtcCreateBlock::ReturnsVisible, TRUE, Export::rtc_attrReturnsVisibleGet},
        {"SpacesVisible", &RtcCreateBlock::SpacesVisible, TRUE, Export::rtc_attrSpacesVisibleGet},
        {"TabsVisible", &RtcCreateBlock::TabsVisible, TRUE, Export::rtc_attrTabsVisibleGet},
        {"PopMenu", &RtcCreateBlock::PopMenu, TRUE, Export::rtc_attrPopMenuGet},
        {"DisplayOnly", &RtcCreateBlock::DisplayOnly, TRUE, Export::rtc_attrDisplayOnlyGet},
        {"Modified", &RtcCreateBlock::Modified, TRUE, Export::rtc_attrModifiedGet},
        {"HScrollBar", &RtcCreateBlock::HScrollBar, TRUE, Export::rtc_attrHScrollBarGet},
        {"HeaderFooter", &RtcCreateBlock::HeaderFooter, TRUE, Export::rtc_attrHeaderFooterGet},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        // The function given to HostControl fills the block before the control is made, so the
        // value arrives through creation and not through a later setter.
        HostControl control([&](RtcCreateBlock& block) { block.*row.Field = row.Value; });
        CHECK(control.Call(row.Get).Number == row.Value);
    }
    HostControl control([](RtcCreateBlock& block) { block.UndoDepth = 3; });
    CHECK(control.Call(Export::rtc_attrUndoDepthGet).Number == 3);
    // The block left Modified alone here, and the other values it brought must not mark the
    // document as changed. The Modified row above shows that an explicit TRUE does reach the
    // control.
    CHECK(control.Call(Export::rtc_attrModifiedGet).Number == 0);
}

namespace {

constexpr wchar_t kDesignerLibrary[] = L"qxtsp100.dll";
constexpr wchar_t kSystemLibrary[] = L"qxsys100.dll";

// Keeps the closing backslash: "C:\a\b.dll" gives "C:\a\". Without a backslash find_last_of
// returns npos, npos + 1 wraps to 0, and the result is empty.
std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring ProgramFolder() {
    // A null module stands for the running program, so this is the test program's path and does
    // not depend on the current folder.
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return FolderOf(program);
}

// The folder a loaded library was taken from; empty when it is not loaded.
std::wstring LoadedFrom(const wchar_t* name) {
    // GetModuleHandleW neither loads the library nor adds a reference, so asking does not change
    // what is being tested.
    const HMODULE module = GetModuleHandleW(name);
    if (!module) return L"";
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(module, path, MAX_PATH);
    return FolderOf(path);
}

// Both of the designer's libraries in a folder: copies of a small library of the tests' own.
void PlantLibraries(const ScratchFolder& folder) {
    // One real library is copied under both names, so a load from the scratch folder could succeed
    // and would then show in LoadedFrom.
    const std::wstring source = ProgramFolder() + L"qxshr100.dll";
    for (const wchar_t* name : {kDesignerLibrary, kSystemLibrary}) {
        REQUIRE(CopyFileW(source.c_str(), folder.PathOf(name).c_str(), FALSE));
    }
}

// Some designer of the host: the control only keeps it.
u32 designer[4]{};

// The array is global and so outlives every control that holds its address. The control is
// returned as a temporary, built directly in the caller's variable.
HostControl DesignerControl() {
    return HostControl([](RtcCreateBlock& block) { block.Designer = reinterpret_cast<DesignerContext*>(designer); });
}

}  // namespace

// The libraries beside the program hide a control that searches the current folder as well; the loader's own test
// plants one under a name that lies nowhere else.
TEST_CASE("with the designer's libraries in the current folder too, those beside the program are loaded") {
    const ScratchFolder folder;
    PlantLibraries(folder);
    wchar_t current[MAX_PATH]{};
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    GetCurrentDirectoryW(MAX_PATH, current);
    REQUIRE(SetCurrentDirectoryW(folder.PathOf(L"").c_str()));
    {
        // The host's own search would take it from there.
        REQUIRE(SearchPathW(nullptr, kDesignerLibrary, nullptr, 0, nullptr, nullptr) != 0);
        // The host's own libraries beside the program are taken before it.
        const HostControl control = DesignerControl();
        // Compared while the control lives, because the libraries may be unloaded with it.
        CHECK(LoadedFrom(kDesignerLibrary) == ProgramFolder());
        CHECK(LoadedFrom(kSystemLibrary) == ProgramFolder());
    }
    // Comes before the scratch folder's destructor runs, since Windows does not remove a folder
    // that is a process's current one.
    SetCurrentDirectoryW(current);
}

// A test of the stand-ins may hold the designer's library loaded as well.
TEST_CASE("the designer's libraries beside the program are loaded while the control lives") {
    // Null if nobody holds the library yet. Comparing with this handle afterwards works in both
    // cases: the library is gone again, or it stays loaded for its other holder.
    const HMODULE before = GetModuleHandleW(kDesignerLibrary);
    HostControl control = DesignerControl();
    CHECK(LoadedFrom(kDesignerLibrary) == ProgramFolder());
    CHECK(LoadedFrom(kSystemLibrary) == ProgramFolder());
    // Destroys the window while the HostControl object still exists, so the release is tied to the
    // window's end and not to the object's.
    DestroyWindow(control.Window);
    CHECK(GetModuleHandleW(kDesignerLibrary) == before);
}

namespace {

// Installs the hook for a scope and names the child whose creation notice it answers by destroying
// the control. The id lives in a variable shared with the hook procedure, so two of these at once
// would overwrite each other's id.
class DestroyingHost {
public:
    explicit DestroyingHost(WORD childId)
        : hook_(SetWindowsHookExW(WH_CALLWNDPROC, DestroyOnNotice, nullptr, GetCurrentThreadId())) {
        destroyOnChild = childId;
        REQUIRE(hook_);
    }
    // Removes the hook even when a REQUIRE ends the test early; left in place, it would go on to
    // destroy controls of later tests.
    ~DestroyingHost() { UnhookWindowsHookEx(hook_); }
    DestroyingHost(const DestroyingHost&) = delete;
    DestroyingHost& operator=(const DestroyingHost&) = delete;

private:
    HHOOK hook_;
};

}  // namespace

TEST_CASE("a host that destroys the control as a tool window is made ends the creation or the property at once") {
    struct Case {
        WORD Id;
        Export Set;
    };
    constexpr Case kCases[] = {
        {IDC_TABBAR, Export::rtc_attrTabBarSet},
        {IDC_RULER, Export::rtc_attrRulerBarSet},
        {IDC_ICONBAR, Export::rtc_attrToolBarSet},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Id);
        {
            // The first half destroys the control during its own creation. The braces end this
            // host before the second half makes a control that has to survive being created.
            ParentWindow parent;
            const DestroyingHost host(row.Id);
            // All three bars are asked for in every row, so the one named by the row is created
            // whichever it is.
            RtcCreateBlock block{.RulerBar = TRUE, .TabBar = TRUE, .ToolBar = TRUE};
            LibraryModule();
            const HWND control = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                                 parent.Handle(), nullptr, GetModuleHandleW(nullptr), &block);
            CHECK_FALSE(IsWindow(control));
            CHECK(GetWindow(parent.Handle(), GW_CHILD) == nullptr);
        }
        // Made before the hook is installed, so the host first acts when the property setter
        // creates the tool window.
        HostControl control;
        const DestroyingHost host(row.Id);
        // The setter's call must still return, with status 1, although the control disappeared
        // while it was running.
        CHECK(control.Call(row.Set, 1).Status == 1);
        CHECK_FALSE(IsWindow(control.Window));
    }
}

namespace {

// A paragraph long enough to wrap at any width the window may give it, in a page narrower than the RTF's.
constexpr wchar_t kLongBody[] =
    L"{\\rtf1\\paperw12240\\margl1440\\margr1440 Dear Ann, this letter runs on long enough to be wrapped once at the "
    L"width of the page it brings and again at the width of the window it is shown in.\\par}";
constexpr wchar_t kHeader[] = L"{\\rtf1 Letterhead\\par}";
constexpr wchar_t kFooter[] = L"{\\rtf1 Page footer\\par}";

// Argument 0 selects in the body, and the result is the length selected, or -1 when there was
// nothing to select. Argument 1, used below, selects in the header.
i32 SelectedLength(HostControl& control) {
    return control.Call(Export::rtcSelectTextAll, 0).Number;
}

}  // namespace

TEST_CASE("texts and a file of the block are loaded, and the new control counts as unmodified all the same") {
    ScratchFolder folder;
    const std::wstring file = folder.PathOf(L"letter.rtf");
    {
        // The file is written by a control of its own, which is gone before the file is loaded
        // again.
        HostControl source([](RtcCreateBlock& block) { block.BodyRtf = kLongBody; });
        REQUIRE(source.Call(Export::rtcSaveDocument, file, 1).Number == 1);
    }
    struct Case {
        const char* Name;
        const wchar_t* File;
        const wchar_t* Body;
        BOOL Panes;
    };
    const Case kCases[] = {
        {"body", nullptr, kLongBody, FALSE},
        {"file", file.c_str(), nullptr, FALSE},
        {"body with header and footer", nullptr, kLongBody, TRUE},
        {"empty texts", L"", L"", TRUE},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        // The header and footer texts are given in every row, but Panes alone decides whether
        // there is a place for them.
        HostControl control([&](RtcCreateBlock& block) {
            block.DocumentFile = row.File;
            block.BodyRtf = row.Body;
            block.HeaderRtf = kHeader;
            block.FooterRtf = kFooter;
            block.HeaderFooter = row.Panes;
        });
        // A null or empty file or body counts as not given, so the row with empty texts expects an
        // empty body.
        const bool loaded = (row.File && *row.File) || (row.Body && *row.Body);
        // The long body has well over 100 characters, while an empty one answers -1, so the limit
        // separates the two clearly.
        CHECK((SelectedLength(control) > 100) == loaded);
        CHECK(control.Call(Export::rtc_attrModifiedGet).Number == 0);
        // The first size the host gives changes no line either.
        SetWindowPos(control.Window, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
        // The long paragraph wraps again at the new width, and that must not count as a change by
        // the user.
        CHECK(control.Call(Export::rtc_attrModifiedGet).Number == 0);
        if (row.Panes) {
            control.Call(Export::rtcSelectTextAll, 1);
            // If no text comes back, the empty string makes the check fail instead of throwing. In
            // the row with empty texts the header is still loaded.
            CHECK(control.Call(Export::rtcSelectedText).Text.value_or(L"").starts_with(L"Letterhead"));
        }
    }
}

TEST_CASE("header and footer texts of the block are left alone without panes") {
    HostControl control([](RtcCreateBlock& block) {
        block.HeaderRtf = kHeader;
        block.FooterRtf = kFooter;
    });
    // The -1 shows that the body stayed empty, so the two texts were not put there for want of
    // panes.
    CHECK(SelectedLength(control) == -1);
    CHECK(control.Call(Export::rtc_attrModifiedGet).Number == 0);
}
