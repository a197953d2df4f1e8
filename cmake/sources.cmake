# Sources are found by folder, so that a new file needs no edit here.

# Sets `result` to the C++ files in and below the given folders, relative to the root.
function(find_sources result)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles a resource script once, for every module that links `target`. The resource compiler reports no
# dependencies, so the script depends on all that lies beside it and on the public headers.
function(add_resources target script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/* ${PROJECT_SOURCE_DIR}/include/*.h)
    add_library(${target} OBJECT ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()
