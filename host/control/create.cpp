#include "host/control/create.h"

#include <memory>
#include <new>
#include <span>

#include "base/module.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/designer_library.h"
#include "host/control/find_state.h"
#include "host/control/layout.h"
#include "host/control/notifications.h"
#include "host/fields/field_names.h"
#include "host/print/print_settings.h"
#include "host/properties/properties.h"
#include "host/wrappers/documents.h"
#include "include/control_ids.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "resources/control_menu_ids.h"

namespace {

// Document units per inch: thousandths of an inch, or of a centimetre.
constexpr u16 kInchUnit = 1000;
constexpr u16 kCentimetreUnit = 2540;

// The user's measurement system in the profile; 1 is the one the control reads as inches.
constexpr wchar_t kIntlSection[] = L"intl";
constexpr wchar_t kMeasureKey[] = L"iMeasure";
constexpr int kInchMeasure = 1;

// Half an inch, or one and a half centimetres, in the unit.
constexpr WPARAM kInchDefaultTab = 500;
constexpr WPARAM kCentimetreDefaultTab = 1500;

constexpr u32 kPlainContext = 0;
constexpr int kPopupSubMenu = 0;

// Zero-filled objects in the control's context; null when memory is refused.
template <typename T>
T* NewInContext(const RtcControl& control, size_t count = 1) {
    void* memory = HostShrAlloc(control.Context, static_cast<u32>(sizeof(T) * count), control.Pool);
    if (!memory) return nullptr;
    T* objects = static_cast<T*>(memory);
    std::uninitialized_value_construct_n(objects, count);
    return objects;
}

// The record in a context of its own, under "RTC". Null, with nothing left behind, when memory is refused.
RtcControl* AllocateControl(HWND window) {
    HostContext* context = HostShrCreateContext(kPlainContext);
    if (!context) return nullptr;
    HostPool* pool = HostShrCreatePool(context);
    void* memory = pool ? HostShrAlloc(context, sizeof(RtcControl), pool) : nullptr;
    if (!memory || !RtcSetProp(window, memory, ControlProperty::Control)) {
        if (pool) HostShrDestroyPool(context, pool);
        HostShrDestroyContext(context);
        return nullptr;
    }
    return new (memory) RtcControl{.Window = window, .Context = context, .Pool = pool};
}

void CopySetting(RtcControl& control, const CREATESTRUCTW& create, const RtcCreateBlock& block) {
    control.WindowInstance = create.hInstance;
    control.LibraryInstance = ThisModule();
    control.ComputedFields = block.ComputedFields;
    control.Columns = block.Columns;
    control.Designer = block.Designer;
    control.Options.Set(ControlFlag::Embedded, block.Embedded != FALSE);
    control.Options.Set(ControlFlag::FixedTextWidth, block.FixedTextWidth != FALSE);
    control.Options.Clear(ControlFlag::DataLoaded);
}

// A unit other than the two is replaced, in the block too, so that it never reaches the engine.
void ChooseUnit(RtcCreateBlock& block) {
    if (block.Unit != kInchUnit && block.Unit != kCentimetreUnit) {
        const UINT measure = GetProfileIntW(kIntlSection, kMeasureKey, kInchMeasure);
        block.Unit = measure == kInchMeasure ? kInchUnit : kCentimetreUnit;
    }
}

// Embedded or in the designer, the host or a property page fills the print settings; they stay zero until then.
bool CopyPrintSettings(RtcControl& control, const RtcCreateBlock& block) {
    if (control.Options.Has(ControlFlag::Embedded) || control.Designer) return true;
    RtcPrintSpec& print = control.Print;
    if (block.DocumentName) {
        print.DocumentName = HostShrStrDup(control.Context, block.DocumentName, control.Pool);
        if (!print.DocumentName) return false;
    }
    print.MarginLeft = block.MarginLeft;
    print.MarginRight = block.MarginRight;
    print.MarginTop = block.MarginTop;
    print.MarginBottom = block.MarginBottom;
    RtcResetPrintSpec(control);
    return true;
}

void CopyBars(RtcControl& control, const RtcCreateBlock& block) {
    control.Options.Set(ControlFlag::HScrollBar, block.HScrollBar != FALSE);
    control.Options.Set(ControlFlag::VScrollBar, block.VScrollBar != FALSE);
    control.Options.Set(ControlFlag::HeaderFooter, block.HeaderFooter != FALSE);
}

// Placed by the layout once the tool windows exist; until then it has no size.
HWND CreateEngine(const RtcControl& control) {
    return CreateWindowExW(0, kEngineClass, L"", ControlEngineStyle(control), 0, 0, 0, 0, control.Window,
                           reinterpret_cast<HMENU>(UINT_PTR{IDC_ENGINE}), control.WindowInstance, nullptr);
}

bool LoadPopupMenu(RtcControl& control) {
    control.MenuResource = LoadMenuW(control.LibraryInstance, MAKEINTRESOURCEW(IDM_CONTROL_MENU));
    control.PopupMenu = GetSubMenu(control.MenuResource, kPopupSubMenu);
    return control.PopupMenu != nullptr;
}

struct BlockValue {
    PropertyRoutine Routine;
    LPARAM Value;
};

// Each through its property routine, in order. False when the parent destroyed the control meanwhile.
bool ApplyProperties(const RtcControl& control, std::span<const BlockValue> values) {
    for (const BlockValue& value : values) {
        RtcSetPropertyValue(control.Window, value.Routine, value.Value);
        if (control.Gone()) return false;
    }
    return true;
}

// The block's background is mapped from the host's colour and written back.
bool ApplyBlockProperties(const RtcControl& control, RtcCreateBlock& block) {
    block.BackColor = RtcMapSysColor(block.BackColor);
    const BlockValue values[] = {
        {RtcAttrWordWrap, block.WordWrap},
        {RtcAttrPictureFrame, block.PictureFrame},
        {RtcAttrTabsVisible, block.TabsVisible},
        {RtcAttrReturnsVisible, block.ReturnsVisible},
        {RtcAttrSpacesVisible, block.SpacesVisible},
        {RtcAttrInputFieldsVisible, block.InputFieldsVisible},
        {RtcAttrBackColor, static_cast<LPARAM>(block.BackColor)},
        {RtcAttrUndoDepth, static_cast<LPARAM>(block.UndoDepth)},
        {RtcAttrPopMenu, block.PopMenu},
        {RtcAttrDisplayOnly, block.DisplayOnly},
    };
    return ApplyProperties(control, values);
}

bool SetUnit(const RtcControl& control, u16 unit) {
    SendMessageW(control.Engine, WLM_SETUNITS, unit, 0);
    if (!control.Gone() && control.TabBar) SendMessageW(control.TabBar, TAM_SETUNIT, unit, 0);
    return !control.Gone();
}

// Without a name in the block, the arrow.
bool SetPointer(const RtcControl& control, const wchar_t* name) {
    RtcSetPointer(control.Window, name);
    return !control.Gone();
}

bool HasText(const wchar_t* text) {
    return text && *text;
}

// Each text starts the view at its top.
bool PasteText(const RtcControl& control, const wchar_t* rtf, DocPart part) {
    if (!HasText(rtf)) return true;
    RtcPasteRTF(control.Window, rtf, part);
    if (control.Gone()) return false;
    SendMessageW(control.Engine, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    return !control.Gone();
}

// A document file first, then the texts; header and footer only where there are panes to take them.
bool LoadDocuments(const RtcControl& control, const RtcCreateBlock& block) {
    if (HasText(block.DocumentFile)) {
        RtcOpenDocument(control.Window, block.DocumentFile, OpenMode::Replace, DocFileType::Rtf);
        if (control.Gone()) return false;
    }
    if (!PasteText(control, block.BodyRtf, DocPart::Body)) return false;
    if (!control.Options.Has(ControlFlag::HeaderFooter)) return true;
    return PasteText(control, block.HeaderRtf, DocPart::Header) && PasteText(control, block.FooterRtf, DocPart::Footer);
}

bool SetDefaultTab(const RtcControl& control, u16 unit) {
    const WPARAM tab = unit == kInchUnit ? kInchDefaultTab : kCentimetreDefaultTab;
    SendMessageW(control.Engine, WLM_SETDEFAULTTAB, tab, 0);
    return !control.Gone();
}

// Setting the field colour shows the fields, and a loaded document brings its own wrap and undo depth, so the
// block's values of those three are applied again afterwards.
bool ApplyFieldProperties(const RtcControl& control, RtcCreateBlock& block) {
    block.InputFieldBackColor = RtcMapSysColor(block.InputFieldBackColor);
    const BlockValue values[] = {
        {RtcAttrInputFieldBackColor, static_cast<LPARAM>(block.InputFieldBackColor)},
        {RtcAttrInputFieldNamesVisible, block.InputFieldNamesVisible},
        {RtcAttrInputFieldsVisible, block.InputFieldsVisible},
        {RtcAttrWordWrap, block.WordWrap},
        {RtcAttrUndoDepth, static_cast<LPARAM>(block.UndoDepth)},
    };
    return ApplyProperties(control, values);
}

bool SetDisplayDefaults(const RtcControl& control) {
    SendMessageW(control.Engine, WLM_SETSCROLLTIP, FALSE, 0);
    if (!control.Gone()) SendMessageW(control.Engine, WLM_SETSCREENFONTS, TRUE, 0);
    if (!control.Gone()) RtcRedraw(control.Window, true);
    return !control.Gone();
}

// Last, so that nothing done while the control was made counts as a change. The text loaded was wrapped to the width
// that it brought, so it is wrapped to the window's first: the first WM_SIZE would otherwise change its lines and
// mark a document modified that the user has not touched.
bool ApplyModified(const RtcControl& control, const RtcCreateBlock& block) {
    RtcFollowWindowWidth(control);
    if (control.Gone()) return false;
    const BlockValue modified[] = {{RtcAttrModified, block.Modified}};
    return ApplyProperties(control, modified);
}

bool CreateFindState(RtcControl& control) {
    control.Find = NewInContext<FindState>(control);
    if (!control.Find) return false;
    control.Find->Control = control.Window;
    return true;
}

// The record's memory and the children. The parent hears of each new child and may destroy the control there and then.
bool BuildWindows(RtcControl& control, const CREATESTRUCTW& create, RtcCreateBlock& block) {
    CopySetting(control, create, block);
    // First, since the parent may ask for a search as soon as it hears of a child.
    if (!CreateFindState(control)) return false;
    if (control.Designer) RtcLoadPainterLib(control);
    ChooseUnit(block);
    if (!CopyPrintSettings(control, block)) return false;
    control.NameBuffer = NewInContext<wchar_t>(control, kNameBufferLength);
    if (!control.NameBuffer) return false;
    control.Fields = RtcFieldTableCreate(control);
    if (!control.Fields) return false;
    CopyBars(control, block);
    const HWND engine = CreateEngine(control);
    if (control.Gone() || !engine) return false;
    control.Engine = engine;
    RtcCreateToolWindows(control, block);
    if (control.Gone()) return false;
    RtcLayout(control);
    return !control.Gone() && LoadPopupMenu(control);
}

// The steps after the record exists. False stops the creation.
bool BuildControl(RtcControl& control, const CREATESTRUCTW& create, RtcCreateBlock& block) {
    if (!BuildWindows(control, create, block) || !ApplyBlockProperties(control, block)) return false;
    if (!SetUnit(control, block.Unit) || !SetPointer(control, block.Pointer)) return false;
    if (!LoadDocuments(control, block) || !SetDefaultTab(control, block.Unit)) return false;
    if (!ApplyFieldProperties(control, block) || !SetDisplayDefaults(control)) return false;
    RtcShowCaretFormat(control);
    return !control.Gone() && ApplyModified(control, block);
}

void DestroyChild(HWND& child) {
    if (IsWindow(child)) DestroyWindow(child);
    child = nullptr;
}

// The parent's click record is removed only when it is this control's, since another control may own it.
void RemoveClickRecord(const RtcControl& control) {
    const HWND parent = GetParent(control.Window);
    if (!control.ClickRecord || !parent) return;
    if (RtcPropRecord(parent, ControlProperty::ClickRecord) == control.ClickRecord) {
        RtcRemoveProp(parent, ControlProperty::ClickRecord);
    }
}

}  // namespace

LRESULT RtcCreate(HWND window, const CREATESTRUCTW& create) {
    // A window made without a block gets the defaults that an empty one gives.
    RtcCreateBlock empty{};
    RtcCreateBlock& block = create.lpCreateParams ? *static_cast<RtcCreateBlock*>(create.lpCreateParams) : empty;
    RtcControl* control = AllocateControl(window);
    if (!control) return -1;
    const ControlHold hold(control);
    if (BuildControl(*control, create, block)) return 0;
    // A window whose WM_CREATE fails hears no WM_DESTROY, so what was made goes now.
    RtcTeardown(*control);
    return -1;
}

void RtcTeardown(RtcControl& control) {
    if (control.Gone()) return;
    DestroyChild(control.Engine);
    DestroyChild(control.TabBar);
    DestroyChild(control.Ruler);
    DestroyChild(control.IconBar);
    if (control.MenuResource) DestroyMenu(control.MenuResource);
    control.MenuResource = control.PopupMenu = nullptr;
    if (control.Background) DeleteObject(control.Background);
    control.Background = nullptr;
    RemoveClickRecord(control);
    RtcRemoveProp(control.Window);
    RtcFreePainterLib(control);
    ControlRelease(control);
}
