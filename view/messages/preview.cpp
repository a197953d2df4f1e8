// The print preview, opened and closed in place of the window.
#include "view/dispatch.h"

MessageFamily PreviewMessages() {
    return {};
}
