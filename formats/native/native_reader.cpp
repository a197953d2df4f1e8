#include "formats/native/native_reader.h"

ReadResult NativeDocRead(Engine&, const NativeSource&, NativeReadMode, Flags<NativeReadOption>) {
    return {static_cast<u16>(NativeReadCode::Failed), false};
}
