// Saving without risk to the file that is there: the new contents go into a temporary file beside it, which takes
// its place only when they are complete.
#pragma once

#include <array>

#include "include/host_shared.h"

// The values are those that the writers answer with.
enum class SaveStatus : u16 { Ok = 0, InUse = 0xFFFA, Failed = 0xFFFE };

// Begin, open Path() with the same mode, write, close, Commit. Left before Commit, it leaves no trace.
class SafeSave {
public:
    SafeSave() = default;
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;
    ~SafeSave();

    // Tests that `target` could be written. With a mode that does not create, the temporary file starts as its copy.
    [[nodiscard]] SaveStatus Begin(const wchar_t* target, HostFileMode mode);

    const wchar_t* Path() const { return temporary_.data(); }

    [[nodiscard]] SaveStatus Commit();

private:
    using PathBuffer = std::array<wchar_t, MAX_PATH>;

    bool CreateTemporary(const wchar_t* target);

    PathBuffer target_{};
    PathBuffer temporary_{};
    bool ownsTemporary_ = false;
};
