// Placeholder definitions, replaced as the operations are built.
#include "edit/caret_keys.h"

bool CaretLeft(Engine&, CaretSnapshot&) {
    return false;
}
bool CaretRight(Engine&, CaretSnapshot&) {
    return false;
}
bool CaretLineUp(Engine&, CaretSnapshot&) {
    return false;
}
bool CaretLineDown(Engine&, CaretSnapshot&) {
    return false;
}
void CaretPageUp(Engine&, CaretSnapshot&) {}
void CaretPageDown(Engine&, CaretSnapshot&) {}
CaretSnapshot CaretSnapshotTake(const EngineView&) {
    return {};
}
void SelRedrawChange(Engine&, const CaretSnapshot&, MoveKind) {}
