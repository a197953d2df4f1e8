// The records of a Windows metafile. GDI believes the sizes and counts in them, so bits from outside are checked here.
#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "base/gdi.h"

// What begins a placeable metafile's header, which stands in front of the metafile's own in a file or an RTF picture.
constexpr u32 kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;

// The box and resolution of a placeable metafile's header.
struct PlaceableBox {
    i16 Left = 0;
    i16 Top = 0;
    i16 Right = 0;
    i16 Bottom = 0;
    u16 UnitsPerInch = 0;
};

// The header that begins `bytes`; nothing when they are too short or begin otherwise.
std::optional<PlaceableBox> PlaceableHeaderOf(std::span<const u8> bytes);

struct MetafileRecord {
    u16 Function = 0;
    std::span<const u8> Parameters;
};

// Steps through the records behind the header, up to the closing record or the first that does not fit the bits.
class MetafileWalker {
public:
    explicit MetafileWalker(std::span<const u8> bits);

    std::optional<MetafileRecord> Next();

    // False once the header or a record size has proved wrong.
    bool Ok() const { return reader_.Ok(); }
    size_t Position() const { return reader_.Position(); }
    u16 ObjectCount() const { return objectCount_; }

private:
    ByteReader reader_;
    u16 objectCount_ = 0;
    bool closed_ = false;
};

// The parameters of the first record with that function.
std::optional<std::span<const u8>> WmfFindRecord2(std::span<const u8> bits, u16 function);

// The part of `bits` that the metafile takes; nothing when a record, or what it counts, runs past its end.
std::optional<std::span<const u8>> CheckMetafile(std::span<const u8> bits);

// Null when CheckMetafile or GDI refuses the bits.
UniqueMetafile MetafileFromBytes(std::span<const u8> bits);
