// Reading the input fields of a native file again.
#include "formats/commands/doc_commands.h"

LRESULT DocReloadFormat(Engine&, const DocCommand&) {
    return 0;
}
