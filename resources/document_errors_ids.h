// The control's message when the host asks for a document where none may go.
#pragma once

#define IDS_CONTROL_ERROR_CAPTION 538
#define IDS_NO_DOCUMENT_IN_FIELD 539
