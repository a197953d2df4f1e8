// Records whose data may pass the 65535 bytes that one record's length can say: pictures and the documents of the
// header and footer panes.
#pragma once

#include <span>

#include "formats/native/native_write_out.h"

// The two tags of such a record: the small one for a payload that fits one record, the large one for each piece of a
// payload that does not.
struct ChunkedTags {
    u16 Small;
    u16 Large;
};

// Writes the record whose payload is `head` followed by `data`. A payload of up to 65535 bytes is one record with the
// small tag. A longer one is written in the large form: a first record of 65535 bytes with the head and the start of
// the data, then continuation records of the rest, each as long as it can be, up to the first that is shorter than
// 65535 bytes; when the data ends exactly with a full record, a continuation of length 0 follows to say so.
[[nodiscard]] bool ChunkedRecordWrite(NativeOut& out, ChunkedTags tags, std::span<const u8> head,
                                      std::span<const u8> data);
