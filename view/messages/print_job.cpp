// The print job with the cancel dialog, the page layout and the printer's contexts.
#include "view/dispatch.h"

MessageFamily PrintJobMessages() {
    return {};
}
