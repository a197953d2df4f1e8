#include "tools/dialogs/file_dialogs.h"

#include "base/module.h"
#include "base/text.h"
#include "include/host_shared.h"
#include "resources/dialog_ids.h"
#include "tools/dialogs/dialog_frame.h"
#include "tools/dialogs/picture_preview.h"

namespace {

using Path = std::array<wchar_t, MAX_PATH>;

constexpr int kMaxTypedName = 64;
constexpr int kDocumentFormats[] = {IDC_FILE_NATIVE, IDC_FILE_ANSI, IDC_FILE_OEM, IDC_FILE_RTF};
constexpr int kPictureFormats[] = {IDC_FILE_BMP, IDC_FILE_PCX, IDC_FILE_GIF, IDC_FILE_TIF, IDC_FILE_TGA, IDC_FILE_WMF};

Path Joined(std::wstring_view head, std::wstring_view tail) {
    Path path{};
    CopyTruncated(std::span(path).subspan(CopyTruncated(path, head)), tail);
    return path;
}

std::wstring_view NameIn(std::wstring_view path) {
    return path.substr(path.find_last_of(L"\\/:") + 1);
}

bool FileNameHasWildcard(std::wstring_view name) {
    return name.find_first_of(L"*?") != name.npos;
}

// Empty when the name has none.
std::wstring_view FileDlgGetExtension(std::wstring_view path) {
    const std::wstring_view name = NameIn(path);
    return name.substr(std::min(name.rfind(L'.'), name.size()));
}

bool DlgFileExists(const Path& name) {
    OFSTRUCT info{};
    return HostShrFileOpen(name.data(), &info, HostFileMode::Exists) != HFILE_ERROR;
}

// False, with the block unchanged, when a part does not fit: cut short, it would name another file.
bool FileDlgSplitPath(const Path& name, FileDlgBlock& block) {
    Path full{};
    if (GetFullPathNameW(name.data(), MAX_PATH, full.data(), nullptr) >= MAX_PATH) return false;
    const std::wstring_view path = TextIn(full);
    const std::wstring_view file = NameIn(path);
    const std::wstring_view directory = path.substr(0, path.size() - file.size());
    if (file.empty() || file.size() >= block.FileName.size() || directory.size() >= block.Directory.size())
        return false;
    CopyTruncated(block.Directory, directory);
    CopyTruncated(block.FileName, file);
    return true;
}

class FileDialog : public BlockDialog<FileDlgBlock> {
public:
    using BlockDialog::BlockDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_DRAWITEM: DlgDrawPicturePreview(dialog_, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CTLCOLORSTATIC: return DlgGrayIfDisabled(wParam, lParam);
        case WM_DESTROY:
            DlgClosePreview(dialog_);
            DeleteChildFont();
            return FALSE;
        default: return FALSE;
        }
    }

private:
    std::span<const int> FormatButtons() const {
        return block_.Picture ? std::span<const int>(kPictureFormats) : kDocumentFormats;
    }

    std::wstring_view DefaultExtension() const {
        const size_t format = block_.Format < FormatButtons().size() ? block_.Format : 0;
        return TextIn(block_.Picture ? block_.PictureExtensions[format] : block_.DocumentExtensions[format]);
    }

    Path FileDlgMakeFilter() const { return Joined(L"*", DefaultExtension()); }

    Path TypedName() const {
        Path name{};
        GetDlgItemTextW(dialog_, IDC_FILE_NAME, name.data(), MAX_PATH);
        return name;
    }

    void ShowName(const wchar_t* name) const { SetDlgItemTextW(dialog_, IDC_FILE_NAME, name); }

    void Open() {
        DlgSetChildFonts();
        if (block_.Picture) DlgOpenPreview(dialog_);
        CheckChoice(FormatButtons(), block_.Format);
        SendItem(IDC_FILE_NAME, EM_LIMITTEXT, kMaxTypedName);
        // A directory that is gone leaves the dialog in the current one.
        if (block_.Directory.front()) SetCurrentDirectoryW(block_.Directory.data());
        const std::wstring_view extension = block_.Save ? FileDlgGetExtension(TextIn(block_.FileName)) : L"";
        List(extension.empty() ? FileDlgMakeFilter() : Joined(L"*", extension));
        if (block_.Save) ShowName(block_.FileName.data());
        Center();
    }

    void Command(int id, int code) {
        switch (id) {
        case IDOK: return FileDlgDirList();
        case IDCANCEL: return End(FALSE);
        case IDC_FILE_NAME: return Enable(IDOK, TypedName().front() != L'\0');
        case IDC_FILE_PREVIEW: Toggle(id); return UpdatePreview();
        case IDC_FILE_FILES:
        case IDC_FILE_DIRECTORIES:
            if (code == LBN_SELCHANGE) TakeSelection(id);
            if (code == LBN_DBLCLK) FileDlgDirList();
            return;
        default: return ChooseFormat(id);
        }
    }

    void ChooseFormat(int button) {
        const std::span<const int> buttons = FormatButtons();
        const auto found = std::ranges::find(buttons, button);
        if (found == buttons.end()) return;
        block_.Format = static_cast<u16>(found - buttons.begin());
        List(FileDlgMakeFilter());
        SendItem(IDC_FILE_NAME, EM_SETSEL, 0, -1);
    }

    void TakeSelection(int list) const {
        Path name{};
        const bool directory = DlgDirSelectExW(dialog_, name.data(), MAX_PATH, list);
        ShowName(directory ? Joined(TextIn(name), TextIn(PatternIn(TypedName()))).data() : name.data());
        if (!directory) UpdatePreview();
    }

    void UpdatePreview() const {
        if (!block_.Picture) return;
        const Path name = TypedName();
        const bool shown = IsChecked(IDC_FILE_PREVIEW) && !FileNameHasWildcard(TextIn(name));
        DlgSetPreviewPicture(dialog_, shown ? name.data() : nullptr);
        InvalidateRect(Item(IDC_FILE_PICTURE), nullptr, FALSE);
    }

    Path PatternIn(const Path& path) const {
        const std::wstring_view name = NameIn(TextIn(path));
        return FileNameHasWildcard(name) ? Joined(name, {}) : FileDlgMakeFilter();
    }

    // Goes to a directory or a pattern and lists it; false for any other text.
    bool List(Path path) const {
        Path pattern = PatternIn(path);
        constexpr UINT kFolders = DDL_EXCLUSIVE | DDL_DIRECTORY | DDL_DRIVES;
        if (!DlgDirListW(dialog_, path.data(), IDC_FILE_DIRECTORIES, IDC_FILE_PATH, kFolders)) return false;
        ShowName(pattern.data());
        DlgDirListW(dialog_, pattern.data(), IDC_FILE_FILES, 0, DDL_READWRITE);
        return true;
    }

    void FileDlgDirList() {
        const Path typed = TypedName();
        if (List(typed)) return;
        const Path name = Joined(TextIn(typed), FileDlgGetExtension(TextIn(typed)).empty() ? DefaultExtension() : L"");
        const bool usable = !FileNameHasWildcard(TextIn(name)) && (block_.Save || DlgFileExists(name));
        if (usable && FileDlgSplitPath(name, block_)) return End(TRUE);
        SetActiveWindow(dialog_);
        Focus(IDC_FILE_NAME);
    }
};

constexpr DLGPROC FileDlgProc = RouteToDialog<FileDialog>;

void LoadExtensions(std::span<FileDlgBlock::Extension> table, UINT firstString) {
    for (auto& text : table) LoadStringW(ThisModule(), firstString++, text.data(), static_cast<int>(text.size()));
}

INT_PTR FileDialogBox(int dialogTemplate, HWND parent, FileDlgBlock& block) {
    block.Save = dialogTemplate == IDD_FILE_SAVE;
    const FileDlgBlock before = block;
    if (block.Picture) {
        LoadExtensions(block.PictureExtensions, IDS_PICTURE_EXTENSIONS);
    } else {
        LoadExtensions(block.DocumentExtensions, IDS_DOCUMENT_EXTENSIONS);
    }
    const bool chosen = DlgRun(dialogTemplate, parent, FileDlgProc, &block) == TRUE;
    if (!chosen) block = before;
    return chosen;
}

}  // namespace

INT_PTR OpenFileDialogBox(HWND parent, FileDlgBlock* block) {
    return FileDialogBox(IDD_FILE_OPEN, parent, *block);
}

INT_PTR InsertFileDialogBox(HWND parent, FileDlgBlock* block) {
    return FileDialogBox(IDD_FILE_INSERT, parent, *block);
}

INT_PTR SaveFileDialogBox(HWND parent, FileDlgBlock* block) {
    return FileDialogBox(IDD_FILE_SAVE, parent, *block);
}

INT_PTR DeleteFileDialogBox(HWND parent, FileDlgBlock* block) {
    return FileDialogBox(IDD_FILE_DELETE, parent, *block);
}

INT_PTR InsertPictureDialogBox(HWND parent, FileDlgBlock* block) {
    block->Picture = TRUE;
    return FileDialogBox(IDD_FILE_PICTURE, parent, *block);
}
