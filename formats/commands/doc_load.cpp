// Replacing the document by a file.
#include "formats/commands/doc_commands.h"

LRESULT DocLoadCmd(Engine&, const DocCommand&) {
    return 0;
}
