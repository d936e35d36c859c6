# The folder <build>/assets, which AssetLibrary::load reads: art/ is imported, audio/ is the committed clips.

set(QUELLBROOK_ART "" CACHE STRING
    "Empty imports the art; a folder reuses the art that another build imported there; 'none' goes without")
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# add_art_import(<target> <source folder> <output folder>)
# It runs at every build, since the importer itself knows best what has changed.
function(add_art_import target source output)
    add_custom_target(${target}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:import-art> ${source} ${output}
        COMMENT "Importing ${source}"
        USES_TERMINAL VERBATIM)
endfunction()

# Adds the target `assets`.
function(add_game_assets)
    file(MAKE_DIRECTORY ${ASSETS_DIR})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/audio/clips ${ASSETS_DIR}/audio SYMBOLIC)
    if(IS_SYMLINK ${ASSETS_DIR}/art)
        file(REMOVE ${ASSETS_DIR}/art)
    endif()

    if(QUELLBROOK_ART STREQUAL "")
        add_art_import(assets ${PROJECT_SOURCE_DIR}/assets/art ${ASSETS_DIR}/art)
        return()
    endif()
    add_custom_target(assets)
    if(NOT QUELLBROOK_ART STREQUAL "none")
        file(REMOVE_RECURSE ${ASSETS_DIR}/art)
        file(CREATE_LINK ${QUELLBROOK_ART} ${ASSETS_DIR}/art SYMBOLIC)
    endif()
endfunction()
