// The records of a Windows metafile. GDI believes the sizes and counts in them, so bits from outside are checked here.
#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "base/gdi.h"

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
