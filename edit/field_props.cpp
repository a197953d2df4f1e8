#include "edit/field_props.h"

// Placeholder definitions, replaced as the operations are built.

FieldIdList FieldIdList::FromWords(const u16*) {
    return {};
}
FieldIdList FieldIdList::FromBytes(const u8*) {
    return {};
}
bool FieldIdList::Holds(u16) const {
    return false;
}
u16 AttrBitsApply(u16 flags, u16, AttrMode) {
    return flags;
}
int FieldWidthGet(Engine&) {
    return -1;
}
bool FieldWidthSet(Engine&, int, bool) {
    return false;
}
void FieldsSetWidth(Engine&, const FieldIdList&, int, bool, bool) {}
void FieldsSetWidthBytes(Engine&, const u8*, int, bool, bool) {}
bool FieldDeleteAtCaret(Engine&) {
    return false;
}
u16 ObjectFlagsGet(Engine&) {
    return 0xFFFF;
}
int FieldTextGet(Engine&, wchar_t*) {
    return -1;
}
int FieldTextLength(Engine&) {
    return -1;
}
u8 FieldByteGet(Engine&) {
    return 0xFF;
}
bool FieldByteSet(Engine&, u8) {
    return false;
}
bool FieldFillChar(Engine&, wchar_t) {
    return false;
}
bool ObjectFormatSet(Engine&, u16, AttrMode) {
    return false;
}
bool ObjectsFormatRange(Engine&, const FieldIdList&, u16, AttrMode) {
    return false;
}
bool ObjectsFormatRangeBytes(Engine&, const u8*, u16, AttrMode) {
    return false;
}
void ViewSetFieldNamesVisible(Engine&, bool) {}
void ViewSetFieldNumbersVisible(Engine&, bool) {}
FieldFound FieldFindNext(Engine&, const FieldIdList&, u8) {
    return {};
}
FieldFound FieldFindNextBytes(Engine&, const u8*, u8) {
    return {};
}
bool FieldApplyFormat(Engine&, FormatMask, const FontParam*) {
    return false;
}
bool LineStartsWithEmptyField(Engine&, const LineRec&) {
    return false;
}
