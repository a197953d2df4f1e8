// The pictures of a native file: packed bitmaps, metafile bits and the device-dependent bitmaps of older files, each
// in a record of its own, or spread over continuation records when it does not fit one. Each becomes a picture run
// whose record names the document's own bitmap or metafile.
#pragma once

#include "formats/native/native_read_state.h"

bool ReadDibPicture(NativeReadState& state, const NativeRecord& record);
bool ReadMetafilePicture(NativeReadState& state, const NativeRecord& record);
bool ReadOldBitmapPicture(NativeReadState& state, const NativeRecord& record);

// A large record's data: what follows `skip` bytes of its first record, and every continuation record of `tag` after
// it up to the first that is not full. False when a record of another tag comes or memory is refused.
[[nodiscard]] bool GatherLarge(NativeReadState& state, const NativeRecord& first, size_t skip, u16 tag,
                               HostVector<u8>& data);
