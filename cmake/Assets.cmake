# The folder <build>/assets, which AssetLibrary::load reads: art/ is imported, audio/ is the committed clips.

set(QUELLBROOK_ART "" CACHE STRING
    "Empty imports the art; a folder reuses the art that another build imported there; 'none' goes without")
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# add_art_import(<target> <source folder> <output folder>)
# It runs at every build, since the importer itself knows best what has changed.
function(add_art_import target source output)
    add_custom_target(${target}
        COMMAND ${CMAKE_COMMAND} -E env ${SANITIZER_ENVIRONMENT} $<TARGET_FILE:import-art> ${source} ${output}
        COMMENT "Importing ${source}"
        USES_TERMINAL VERBATIM)
endfunction()

# The clips that are long enough to stream. Each is decoded once more at build time, into a lossless FLAC file beside it
# that the game streams instead: that takes half the time of decoding Vorbis while it plays.
set(STREAMED_CLIPS effects/Music_MP3)

# audio/: a link to each folder of clips, but to each clip one at a time where some are decoded beside them.
function(add_game_audio)
    set(clips ${PROJECT_SOURCE_DIR}/assets/audio/clips)
    set(audio ${ASSETS_DIR}/audio)
    if(IS_SYMLINK ${audio})
        file(REMOVE ${audio})
    endif()
    file(MAKE_DIRECTORY ${audio})
    set(decoded "")
    foreach(clip IN LISTS STREAMED_CLIPS)
        cmake_path(GET clip PARENT_PATH folder)
        list(APPEND decoded_folders ${folder})
        add_custom_command(OUTPUT ${audio}/${clip}.flac
            COMMAND decode-music ${clips}/${clip}.ogg ${audio}/${clip}.flac
            DEPENDS decode-music ${clips}/${clip}.ogg
            COMMENT "Decoding ${clip}" VERBATIM)
        list(APPEND decoded ${audio}/${clip}.flac)
    endforeach()
    file(GLOB folders LIST_DIRECTORIES true ${clips}/*)
    foreach(path IN LISTS folders)
        if(NOT IS_DIRECTORY ${path})
            continue()
        endif()
        cmake_path(GET path FILENAME folder)
        if(NOT folder IN_LIST decoded_folders)
            file(CREATE_LINK ${path} ${audio}/${folder} SYMBOLIC)
            continue()
        endif()
        if(IS_SYMLINK ${audio}/${folder})
            file(REMOVE ${audio}/${folder})
        endif()
        file(MAKE_DIRECTORY ${audio}/${folder})
        file(GLOB files CONFIGURE_DEPENDS ${path}/*.ogg)
        foreach(file IN LISTS files)
            cmake_path(GET file FILENAME name)
            file(CREATE_LINK ${file} ${audio}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    add_custom_target(decoded-audio DEPENDS ${decoded})
endfunction()

# Adds the target `assets`.
function(add_game_assets)
    file(MAKE_DIRECTORY ${ASSETS_DIR})
    add_game_audio()
    if(IS_SYMLINK ${ASSETS_DIR}/art)
        file(REMOVE ${ASSETS_DIR}/art)
    endif()

    if(QUELLBROOK_ART STREQUAL "")
        add_art_import(assets ${PROJECT_SOURCE_DIR}/assets/art ${ASSETS_DIR}/art)
        add_dependencies(assets decoded-audio)
        return()
    endif()
    add_custom_target(assets)
    add_dependencies(assets decoded-audio)
    if(NOT QUELLBROOK_ART STREQUAL "none")
        file(REMOVE_RECURSE ${ASSETS_DIR}/art)
        file(CREATE_LINK ${QUELLBROOK_ART} ${ASSETS_DIR}/art SYMBOLIC)
    endif()
endfunction()
