# A compiler cache, when there is one. Checkouts of the project share it, and a change of branch costs little.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Precompiles the <headers> that follow `target`. The result is large and never the same twice, so the cache is
# given a checksum file to know it by.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set(checksum ${ARGN})
    foreach(header IN LISTS ARGN)
        string(REGEX REPLACE "<(.*)>" "${PROJECT_SOURCE_DIR}/\\1" own_header ${header})
        if(EXISTS ${own_header})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${own_header})
            file(SHA1 ${own_header} hash)
            list(APPEND checksum ${hash})
        endif()
    endforeach()
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${checksum}")
endfunction()
