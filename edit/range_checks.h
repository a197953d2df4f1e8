// What a range deletion checks before anything changes: the parent's consent while the consent flag is set, and every
// line of every range.
#pragma once

#include <optional>

#include "core/engine/engine.h"

// The parent hears of a deletion with the consent flag set, and may stop it; its consent sets the flag again, whatever
// it did meanwhile.
enum class Consent : u8 { NotAsked, Given, Refused };
Consent RangeAskConsent(Engine& engine);

// A protected line refuses a deletion, and so does a join that would make a line too long or a range on one line of a
// heading that takes text only between its marks, with a beep. Protection counts unless the consent flag is set or
// protected paragraphs are editable.
enum class Check : u8 { Pass, Refuse, RefuseWithBeep };
Check RangeCheckLines(Engine& engine);

// The line with this index, found from the caret line; hidden lines count.
std::optional<LineAddr> LineOfIndex(Engine& engine, u32 index);
