#include "tools/dialogs/font_dialog.h"

#include "base/gdi.h"
#include "base/text.h"
#include "core/dialog_items.h"
#include "resources/font_ids.h"
#include "tools/dialogs/color_list.h"
#include "tools/dialogs/default_printer.h"
#include "tools/dialogs/dialog_frame.h"
#include "tools/dialogs/font_sample.h"
#include "tools/dialogs/measure_text.h"
#include "tools/fonts/font_combos.h"
#include "tools/fonts/font_sizes.h"

namespace {

constexpr int kSizeTextLimit = 255;
constexpr int kSizeLimit = 127 * kQuartersPerPoint;

// The height, as a negative one, of the characters that the printer makes of a description.
LONG PrintedCharacterHeight(LOGFONTW description) {
    const UniqueDC printer = PrinterCreateIC();
    const WindowDC screen = ClientDC(nullptr);
    const HDC dc = printer ? printer.Get() : screen.Get();
    const UniqueFont font(HostShrCreateFontIndirect(&description));
    const GdiSelection selection = SelectInto(dc, font.Get());
    TEXTMETRICW metrics;
    return GetTextMetricsW(dc, &metrics) ? metrics.tmInternalLeading - metrics.tmHeight : description.lfHeight;
}

class FontDialog : public BlockDialog<FontDlgBlock> {
public:
    using BlockDialog::BlockDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) return Open();
        if (!block_.List) return FALSE;
        switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_DRAWITEM: Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<HWND>(lParam) == Item(IDC_FONT_COLOR) ? DlgGrayControl(wParam) : FALSE;
        case WM_DESTROY: Close(); return FALSE;
        default: return FALSE;
        }
    }

private:
    FontListCtx& List() const { return *block_.List; }
    ComboBox Names() const { return ComboBox(Item(IDC_FONT_NAME)); }
    ComboBox Sizes() const { return ComboBox(Item(IDC_FONT_SIZE)); }
    FontDevice Device() const { return block_.ScreenFont ? FontDevice::Screen : FontDevice::Reference; }

    INT_PTR Open() {
        block_.List = MakeOnHost<FontListCtx>().release();
        if (!block_.List) {
            End(FALSE);
            return TRUE;
        }
        block_.Font = DlgSetChildFontsNormal(dialog_).Release();
        Names().LimitText(kFaceTextLimit);
        Sizes().LimitText(kSizeTextLimit);
        Check(IDC_FONT_SCREEN, block_.ShowScreenFonts);
        ListNames();

        const bool hasFormat = block_.Format.Size > 0 && block_.Format.Font.lfFaceName[0];
        const int color = DlgFillColorList(Item(IDC_FONT_COLOR), block_.Format.Color);
        hasFormat ? ShowFormat() : ChooseFace(0);
        Center();
        SendItem(IDC_FONT_COLOR, LB_SETCURSEL, static_cast<WPARAM>(hasFormat ? color : kBlackColorIndex));
        SendItem(IDC_FONT_COLOR, LB_SETTOPINDEX);
        return TRUE;
    }

    void Close() {
        HostDeleter{}(block_.List);
        DeleteObject(block_.Font);
        block_.List = nullptr;
        block_.Font = nullptr;
    }

    void ShowFormat() {
        const LOGFONTW font = block_.Format.Font;
        FaceName face;
        CopyTruncated(face, TextIn(font.lfFaceName));
        const int name = FontListFindName(List(), TextIn(face));
        FollowFace(name);
        Names().Select(name);
        Names().SetText(face.data());
        ListSizes(TextIn(face));
        Sizes().Show(SizeText(block_.Format.Size).data());
        Check(IDC_FONT_BOLD, font.lfWeight == FW_BOLD);
        Check(IDC_FONT_ITALIC, font.lfItalic);
        Check(IDC_FONT_UNDERLINE, font.lfUnderline);
        Check(IDC_FONT_STRIKEOUT, font.lfStrikeOut);
    }

    void OnCommand(WORD id, WORD code) {
        const bool changed = code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
        switch (id) {
        case IDOK: return End(TRUE);
        case IDCANCEL: return End(FALSE);
        case IDC_FONT_BOLD: block_.Format.Font.lfWeight = Toggle(id) ? FW_BOLD : FW_NORMAL; break;
        case IDC_FONT_ITALIC: block_.Format.Font.lfItalic = Toggle(id); break;
        case IDC_FONT_UNDERLINE: block_.Format.Font.lfUnderline = Toggle(id); break;
        case IDC_FONT_STRIKEOUT: block_.Format.Font.lfStrikeOut = Toggle(id); break;
        case IDC_FONT_SCREEN: ToggleScreenFonts(); break;
        case IDC_FONT_NAME:
            if (!changed) return;
            ChooseFace(Names().Selection());
            break;
        case IDC_FONT_SIZE:
            if (code == CBN_KILLFOCUS) Sizes().SetText(SizeText(TypedSize()).data());
            if (!changed) return;
            ChooseSize();
            break;
        default: return;
        }
        RepaintSample();
    }

    void ListNames() {
        const FaceSources sources = block_.ShowScreenFonts ? FaceSources::PrinterAndScreen : FaceSources::Printer;
        FontListEnumNames(List(), PrinterCreateIC().Get(), sources);
        DlgFillNameCombo(Names(), List());
    }

    // The selection keeps its place in the new list if it can.
    void ListSizes(std::wstring_view face) {
        const int selected = Sizes().Selection();
        FontListEnumSizes(List(), PrinterCreateIC().Get(), Device(), face);
        DlgFillSizeCombo(Sizes(), List());
        Sizes().Select(selected > 0 && selected < Sizes().Count() ? selected : 0);
    }

    void FollowFace(int name) {
        if (const FontNameEntry* face = List().NameAt(name)) block_.ScreenFont = face->Device == FontDevice::Screen;
    }

    // Takes a listed face, or the typed one for an index outside the list.
    void ChooseFace(int name) {
        if (const FontNameEntry* face = List().NameAt(name)) {
            Names().Select(name);
            Names().SetText(face->Name.data());
        }
        FollowFace(name);
        ListSizes(TextIn(Names().Text()));
        FontSizeSelect(List(), Sizes().Selection(), block_.Format);
    }

    int TypedSize() const { return FontSizeParse(TextIn(Sizes().Text())); }

    void ChooseSize() {
        if (Sizes().Selection() != kNoItem) return FontSizeSelect(List(), Sizes().Selection(), block_.Format);
        const int size = TypedSize();
        if (size <= 0 || size >= kSizeLimit) return;
        FontSizeSelectTyped(List(), static_cast<u16>(size), block_.Format);
        if (!block_.ScreenFont) block_.Format.Font.lfHeight = PrintedCharacterHeight(block_.Format.Font);
    }

    // A face that is no longer listed gives way to the first one.
    void ToggleScreenFonts() {
        block_.ShowScreenFonts = Toggle(IDC_FONT_SCREEN);
        const BoxText face = Names().Text();
        ListNames();
        Names().SetText(face.data());
        block_.ScreenFont = FALSE;
        if (List().Names.empty()) {
            // Nothing to choose from: the size box keeps offering the sizes of the face that stays in the field.
            FontListEnumSizes(List(), PrinterCreateIC().Get(), Device(), TextIn(face));
            return;
        }
        ChooseFace(std::max(FontListFindName(List(), TextIn(face)), 0));
    }

    void Draw(const DRAWITEMSTRUCT& item) {
        const auto index = static_cast<int>(item.itemID);
        if (item.CtlID == IDC_FONT_SAMPLE) {
            FontPreviewPaint(List(), item, block_.Format, Device());
        } else if (item.CtlID == IDC_FONT_COLOR && index != kNoItem) {
            DrawColor(item);
        } else if (const FontNameEntry* face = List().NameAt(index)) {
            if (item.itemState & ODS_SELECTED) FollowFace(index);
            DrawFaceItem(item, *face);
        }
    }

    void DrawColor(const DRAWITEMSTRUCT& item) {
        DlgDrawColorSwatch(item);
        if (!DlgIsNewlySelected(item)) return;
        block_.Format.Color = static_cast<COLORREF>(item.itemData);
        RepaintSample();
    }

    void RepaintSample() const { InvalidateRect(Item(IDC_FONT_SAMPLE), nullptr, FALSE); }
};

}  // namespace

INT_PTR WINAPI FontDialogBox(HWND parent, FontDlgBlock* block) {
    // Without a block the dialog could not even be closed.
    if (!block) return FALSE;
    return DlgRun(IDD_FONT, parent, FontDlgProc, block);
}

INT_PTR CALLBACK FontDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<FontDialog>(dialog, message, wParam, lParam);
}
