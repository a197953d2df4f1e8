// Inserting a file at the caret.
#include "formats/commands/doc_commands.h"

LRESULT DocInsertCmd(Engine&, const DocCommand&) {
    return 0;
}
