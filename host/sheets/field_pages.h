// The first pages of the two sheets of an input field: Input Field, for a field that a grid column or the application
// fills, and Compute, for a field that shows a computed column. Both show the field's name, its data, its fixed width
// with the alignment inside it and its multi-line flag; Compute adds the column's expression, which only the report
// designer edits and verifies.
//
// Of the field's attribute word the pages change the alignment, fixed-width and multi-line bits alone; every other
// bit goes back as it came.
#pragma once

#include <windows.h>

#include <string>

#include "host/sheets/page_data.h"
#include "host/sheets/page_frame.h"

// Fills what both pages show: the name, the multi-line and fixed-size boxes, and the width and alignment while the
// field has a fixed width.
void RtcFieldPageInit(HWND page, const PropPageData& data);

// The Input Field page's read-back, which takes the data value too and always succeeds.
bool RtcIFPageRead(HWND page, PropPageData& data);

// The Compute page's read-back. In the designer it also checks the name and the expression; false keeps the sheet on
// the page after the user was told why.
bool RtcFieldPageValidate(HWND page, PropPageData& data);

// What the two pages share beyond the fill.
namespace field_page {

// Names go to the designer and the host in lower case.
std::wstring LowerCase(std::wstring text);

// Hides the width and the alignment, which only a field of fixed width has.
void HideWidth(HWND page);
// The Fixed Size box was clicked: shows or hides the width and alignment to match.
void FixedSizeClicked(HWND page, PropPageData& data);
// Takes the multi-line box, the alignment and the width into the record.
void ReadLayout(HWND page, PropPageData& data);
// The field's current data text in the Data Value box, empty when it has none.
void ShowData(HWND page, const PropPageData& data);
// At run time: the attributes, and the width when it is fixed, go to the field at the caret. The answer is whether the
// control is still there.
bool ApplyToEngine(const PropPageData& data);

}  // namespace field_page

extern "C" {
INT_PTR CALLBACK RTC_DlgIFProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int WINAPI RTC_IFUpdate(void* data);
INT_PTR CALLBACK RTC_DlgComputeProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int WINAPI RTC_ComputeUpdate(void* data);
}
