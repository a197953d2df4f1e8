// The designer's status-line texts about what the caret or the selection holds.
#pragma once

#define IDS_DESIGNER_STATUS_FIELD 533
#define IDS_DESIGNER_STATUS_PICTURE 534
#define IDS_DESIGNER_STATUS_ALL 535
#define IDS_DESIGNER_STATUS_NOTHING 536
#define IDS_DESIGNER_STATUS_TEXT 537
