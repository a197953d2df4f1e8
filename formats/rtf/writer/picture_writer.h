// Writes a picture group. Both kinds go out as metafiles, and both fail when GDI gives no bits.
#pragma once

#include "formats/rtf/writer/target.h"
#include "include/converter_messages.h"

[[nodiscard]] bool RtfWriteMetafile(RtfTarget& target, const CvPicture& picture);
[[nodiscard]] bool RtfWriteBitmap(RtfTarget& target, const CvPicture& picture);
