# Layers are object libraries: classes register themselves from static constants, which an archive would drop.

# link_layers(<target> <layer>...)
# Links a program, or another layer, to those layers and to all that they stand on.
function(link_layers target)
    set(layers ${ARGN})
    foreach(layer IN LISTS ARGN)
        get_property(beneath TARGET ${layer} PROPERTY LAYERS)
        list(APPEND layers ${beneath})
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set_property(TARGET ${target} PROPERTY LAYERS ${layers})
    target_link_libraries(${target} PUBLIC ${layers})
endfunction()

# add_layer(<name> <folder> [ON <layer>...] [LIBRARIES <library>...])
# A layer of every source file under the folder.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ON;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_precompile_headers(${name} REUSE_FROM standard-headers)
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    link_layers(${name} ${arg_ON})
endfunction()
