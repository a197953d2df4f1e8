#include "edit/fragment/fragment_writer.h"

// Placeholder definitions, replaced as the operations are built.
std::optional<ClipCopy> SelectionCopy(Engine&, CopyWhat, EndRange) {
    return std::nullopt;
}

size_t LineGetText(Engine&, const LineRec&, u16, std::span<wchar_t>) {
    return 0;
}
