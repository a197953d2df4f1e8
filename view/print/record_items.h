// The items of printed output: the record buffer, the records built from the runs of a line, and the drawing of each.
//
// The buffer is one movable global block in the print state, locked while it exists, reused from item to item. Text
// records grow it by their characters; their advance widths lie in the document's work array, which stays locked
// until the next item releases it.
//
// What each kind of record carries beyond the common fields:
// - text (0), and the skip records (3) of tabs and fields: the device font of the run in Handle, which the record
//   owns until PrintRecordDeleteFont or until the buffer goes; text records also their characters and advances.
// - bitmaps (4, 8, 10): the packed DIB in Handle, and the source rectangle: its origin in SourceX and SourceY, its
//   size in WrapWidth and WrapMode. At natural size the source is the part of the picture that shows in its cell;
//   otherwise it is the whole bitmap.
// - metafiles (9, 11, 12): the metafile in Handle; the window origin in SourceX and SourceY and its extent in
//   WrapWidth and WrapMode, both 0 when the picture has no bounds and the metafile's own window applies. At natural
//   size the viewport is the natural size in printer pixels, placed at ViewportOffset from the item, whose crop
//   offsets lie in it; fitted ones keep to the shape of the window, or of ViewportExtent without one.
// - line graphics (5): the drawing's object handle in Value.
// The handles of pictures belong to the document and stay.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "include/page_record.h"

// A new buffer of an empty record that carries the output DC, the body and the y of the output; the previous one is
// freed. Null when memory is refused.
PageRecord* PrintRecordMake(Engine& engine);
// The current record, null without one.
PageRecord* PrintRecordCurrent(Engine& engine);
// Frees the buffer, and the font that its record still owns.
void PrintRecordFree(Engine& engine);
// Gives up the advance widths that the current record holds.
void PrintRecordReleaseAdvances(Engine& engine);
// Deletes the font that the record owns, once it has been played; afterwards the record owns none. Call this rather
// than deleting the handle, so that the buffer does not delete it a second time.
void PrintRecordDeleteFont(PageRecord& record);

// A new record of the run at the output's place in the line being output: its type, width, height, y offset and
// content. Its X is where the item starts from the line's output x (a crop or a right alignment moves it on), which
// the caller adds. The characters output so far move on. Null when memory is refused.
PageRecord* RecordBuildRun(Engine& engine, const LineRef& line, const RunRef& run);

// Draws a record of text, a picture or line graphics; nothing for the others.
void RecordDrawItem(Engine& engine, PageRecord& record);
