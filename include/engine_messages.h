// The programming interface of an engine window: its styles and its private messages, one header for each family.
//
// A comment reads "w: wParam; l: lParam -> result". An argument that is not named is unused, and a message without a
// stated result answers 0. "ok" is 1 for success and 0 for failure. Lengths are in document units (WLM_SETUNITS) unless
// they are said to be pixels; lines, columns and pages count from 0. A "cell" is the address of two u32 inside the
// window, good until the next message that answers one. A message that the window's state forbids (no document, a field
// being edited in place, an edit pending) changes nothing and answers 0.
#pragma once

#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/key_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "include/engine/view_messages.h"
