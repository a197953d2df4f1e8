#include "host/control/create.h"

#include <memory>
#include <new>

#include "base/module.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/find_state.h"
#include "host/fields/field_names.h"
#include "include/control_ids.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/styles.h"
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
constexpr DWORD kEngineBaseStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WLS_INPUTNOTIFY | WLS_UNDO;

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
u16 ChooseUnit(RtcCreateBlock& block) {
    if (block.Unit != kInchUnit && block.Unit != kCentimetreUnit) {
        const UINT measure = GetProfileIntW(kIntlSection, kMeasureKey, kInchMeasure);
        block.Unit = measure == kInchMeasure ? kInchUnit : kCentimetreUnit;
    }
    return block.Unit;
}

// Embedded or in the designer, the host or a property page fills the print settings; they stay zero until then.
// The printer's defaults (copies, device and port) are set by the print job when it first needs them.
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
    return true;
}

void CopyBars(RtcControl& control, const RtcCreateBlock& block) {
    control.Options.Set(ControlFlag::HScrollBar, block.HScrollBar != FALSE);
    control.Options.Set(ControlFlag::VScrollBar, block.VScrollBar != FALSE);
    control.Options.Set(ControlFlag::HeaderFooter, block.HeaderFooter != FALSE);
}

DWORD EngineStyle(const RtcControl& control) {
    DWORD style = kEngineBaseStyle;
    if (control.Options.Has(ControlFlag::HScrollBar)) style |= WS_HSCROLL;
    if (control.Options.Has(ControlFlag::VScrollBar)) style |= WS_VSCROLL;
    if (control.Options.Has(ControlFlag::HeaderFooter)) style |= WLS_BROADCAST;
    return style;
}

// Placed by the layout once the tool windows exist; until then it has no size.
HWND CreateEngine(const RtcControl& control) {
    return CreateWindowExW(0, kEngineClass, L"", EngineStyle(control), 0, 0, 0, 0, control.Window,
                           reinterpret_cast<HMENU>(UINT_PTR{IDC_ENGINE}), control.WindowInstance, nullptr);
}

bool LoadPopupMenu(RtcControl& control) {
    control.MenuResource = LoadMenuW(control.LibraryInstance, MAKEINTRESOURCEW(IDM_CONTROL_MENU));
    control.PopupMenu = GetSubMenu(control.MenuResource, kPopupSubMenu);
    return control.PopupMenu != nullptr;
}

void SetEngineDefaults(const RtcControl& control, u16 unit) {
    SendMessageW(control.Engine, WLM_SETUNITS, unit, 0);
    const WPARAM tab = unit == kInchUnit ? kInchDefaultTab : kCentimetreDefaultTab;
    SendMessageW(control.Engine, WLM_SETDEFAULTTAB, tab, 0);
    SendMessageW(control.Engine, WLM_SETSCROLLTIP, FALSE, 0);
    SendMessageW(control.Engine, WLM_SETSCREENFONTS, TRUE, 0);
}

bool CreateFindState(RtcControl& control) {
    control.Find = NewInContext<FindState>(control);
    if (!control.Find) return false;
    control.Find->Control = control.Window;
    return true;
}

// The steps after the record exists. False stops the creation.
bool BuildControl(RtcControl& control, const CREATESTRUCTW& create, RtcCreateBlock& block) {
    CopySetting(control, create, block);
    const u16 unit = ChooseUnit(block);
    if (!CopyPrintSettings(control, block)) return false;
    control.NameBuffer = NewInContext<wchar_t>(control, kNameBufferLength);
    if (!control.NameBuffer) return false;
    control.Fields = RtcFieldTableCreate(control);
    if (!control.Fields) return false;
    CopyBars(control, block);
    const HWND engine = CreateEngine(control);
    // The parent hears of the new child and may destroy the control there and then.
    if (control.Gone() || !engine) return false;
    control.Engine = engine;
    if (!LoadPopupMenu(control)) return false;
    SetEngineDefaults(control, unit);
    return !control.Gone() && CreateFindState(control);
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
    ControlRelease(control);
}
