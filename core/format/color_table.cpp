/*
 * Empties the document's colour table and refills it with the defaults.
 */
#include "core/format/color_table.h"

bool ColorTableReset(Engine& engine) {
    HostVector<COLORREF>& colors = engine.Doc.Colors;
    colors = {};
    return colors.Append(kDefaultColors);
}
