// The names of the library's window classes, all of them global, and of the properties it puts on windows.
#pragma once

constexpr wchar_t kControlClass[] = L"QXRTC80";
constexpr wchar_t kConverterClass[] = L"CVRTF";

constexpr wchar_t kEngineClass[] = L"QX100RichTextEdit";
constexpr wchar_t kFieldEditorClass[] = L"QX80ProtectEdit";
constexpr wchar_t kPreviewClass[] = L"QX80Preview";
constexpr wchar_t kPreviewMonitorClass[] = L"QX80PreviewMonitor";

constexpr wchar_t kIconBarClass[] = L"QX100IconBar";
constexpr wchar_t kRulerClass[] = L"QX100ToolsRuler";
constexpr wchar_t kTabBarClass[] = L"QX100ToolsTab";
constexpr wchar_t kStatusClass[] = L"QX100ToolsStatus";
constexpr wchar_t kPaneClass[] = L"QX100ToolsPane";  // the split bar
constexpr wchar_t kButtonGroupClass[] = L"QX100ToolsButton";

// These two hold a movable global block with the address of a record.
constexpr wchar_t kControlProperty[] = L"RTC";            // on the control window: its RtcControl
constexpr wchar_t kClickRecordProperty[] = L"RTC_CLICK";  // on the control's parent in the designer: RtcClickRecord

constexpr wchar_t kLoParamProperty[] = L"LOPARAM";      // the data of a dialog or of the icon bar's font-name list
constexpr wchar_t kHiParamProperty[] = L"HIPARAM";      // on the preview's panel: its PreviewBlock
constexpr wchar_t kFindDialogProperty[] = L"PFINDDLG";  // the data of the find and replace dialogs

// On the file dialogs: the picture that is shown.
constexpr wchar_t kImageProperty[] = L"IMAGE";
constexpr wchar_t kMetafileProperty[] = L"METAFILE";
constexpr wchar_t kMetafileHeaderProperty[] = L"METAFILEHEADER";
