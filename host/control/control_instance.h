// How a window and its control find each other: window properties holding a movable block with a record's address.
#pragma once

#include <windows.h>

struct RtcControl;

// "RTC", "RTC_CLICK" on the control's parent, and "PFINDDLG" on an open Find or Replace dialog.
enum class ControlProperty { Control, ClickRecord, FindDialog };

// Null for a window without the property "RTC".
RtcControl* RtcFromWindow(HWND window);

// The record that a window's property points to, or null.
void* RtcPropRecord(HWND window, ControlProperty which);

// Stores `record` under the property in a new block. A block it replaces is freed. False when memory is refused.
[[nodiscard]] bool RtcSetProp(HWND window, void* record, ControlProperty which);

// Removes the property "RTC" and frees its block; nothing when it is absent.
void RtcRemoveProp(HWND window);

// The same for either property.
void RtcRemoveProp(HWND window, ControlProperty which);
