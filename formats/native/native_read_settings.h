// The records of a native file that set up the document rather than its lines: resolutions, unit and page values,
// document information, colours, and the documents of the header and footer panes.
#pragma once

#include "formats/native/native_read_state.h"

bool ReadReferenceResolution(NativeReadState& state, const NativeRecord& record);
bool ReadScreenResolution(NativeReadState& state, const NativeRecord& record);
bool ReadUnit(NativeReadState& state, const NativeRecord& record);
bool ReadPage(NativeReadState& state, const NativeRecord& record);
// Versions before 1.4f kept the page in pixels of the reference device.
bool ReadOldPage(NativeReadState& state, const NativeRecord& record);
bool ReadDocInfo(NativeReadState& state, const NativeRecord& record);
bool ReadColours(NativeReadState& state, const NativeRecord& record);
bool ReadPaneDocument(NativeReadState& state, const NativeRecord& record);

// The five page values of the view from one unit into another.
void ConvertPageUnits(EngineView& view, u16 from, u16 to);
