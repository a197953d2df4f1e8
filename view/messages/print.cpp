// Printed output: the phases of a print job, page records built and played, and where the output stands.
#include "view/dispatch.h"

MessageFamily PrintMessages() {
    return {};
}
