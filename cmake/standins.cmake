# The host's libraries: an import library for each, and a stand-in DLL to run against.

# Links a module to all of the host's libraries. Only those that it calls end up among its imports.
add_library(host_imports INTERFACE)

# Builds <name>.dll from `folder`, and the import library <name>_imports. Both take their entries from
# cmake/imports/<name>.def, whose names carry the 32-bit decoration (Name@8); the 64-bit target drops it.
# Further arguments are import libraries that the stand-in itself calls.
function(add_standin name folder)
    set(source ${PROJECT_SOURCE_DIR}/cmake/imports/${name}.def)
    set(definition ${PROJECT_BINARY_DIR}/imports/${name}.def)
    set(archive ${PROJECT_BINARY_DIR}/imports/lib${name}.a)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} entries)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        string(REGEX REPLACE "([A-Za-z0-9_])@[0-9]+" "\\1" entries "${entries}")
    endif()
    file(CONFIGURE OUTPUT ${definition} CONTENT "@entries@" @ONLY)

    find_sources(sources ${folder})
    add_library(${name} SHARED ${sources} ${definition})
    target_link_libraries(${name} PRIVATE ${ARGN} ${SYSTEM_LIBRARIES})
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(${name} PRIVATE LINKER:--kill-at)
    endif()

    add_custom_command(OUTPUT ${archive} DEPENDS ${definition}
                       COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${definition} --output-lib ${archive})
    add_custom_target(${name}_archive DEPENDS ${archive})
    add_library(${name}_imports INTERFACE)
    add_dependencies(${name}_imports ${name}_archive ${name})
    target_link_libraries(${name}_imports INTERFACE ${archive})
    target_link_libraries(host_imports INTERFACE ${name}_imports)
endfunction()
