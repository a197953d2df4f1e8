// Saving the document.
#include "formats/commands/doc_commands.h"

LRESULT DocSaveCmd(Engine&, const DocCommand&, u32) {
    return 0;
}
