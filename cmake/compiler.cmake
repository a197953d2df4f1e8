# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_CXX_STANDARD_LIBRARIES "")

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

string(APPEND CMAKE_RC_FLAGS " --codepage=65001")

# Line tables are all that a backtrace needs.
string(APPEND CMAKE_CXX_FLAGS " -g1 -gdwarf-4 -pipe -Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers")
if(WORDLOOM_CHECKED)
    string(APPEND CMAKE_CXX_FLAGS " -Og -fsanitize=undefined -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS")
else()
    string(APPEND CMAKE_CXX_FLAGS " -O2 -DNDEBUG")
endif()

add_link_options(-static)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_link_options(LINKER:--enable-stdcall-fixup)
endif()

# LLD links several times faster.
find_program(LLD ld.lld)
if(WORDLOOM_CHECKED AND LLD)
    add_link_options(-B${PROJECT_SOURCE_DIR}/cmake/lld -fno-use-linker-plugin)
endif()

set(SYSTEM_LIBRARIES gdi32 comctl32 comdlg32 winspool imm32 ole32 oleaut32 uuid)

# Precompiled. A source file still includes what it uses.
set(COMMON_HEADERS <windows.h> <algorithm> <array> <cstring> <limits> <memory> <optional> <span> <string_view> <utility>)
