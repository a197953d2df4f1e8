#include "formats/native/native_writer.h"

SaveStatus NativeDocWrite(Engine&, HostFileMode, const NativeTarget&, Flags<NativeWriteOption>) {
    return SaveStatus::Failed;
}
