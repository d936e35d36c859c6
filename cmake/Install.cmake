# `cmake --install build --prefix FOLDER`. The game finds its assets relative to its program, so the folder can be moved.

set(installed_assets ${CMAKE_INSTALL_DATADIR}/quellbrook)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quellbrook)
target_compile_definitions(quellbrook PRIVATE INSTALLED_ASSETS="${assets_from_program}")

install(TARGETS quellbrook)
install(DIRECTORY ${ASSETS_DIR}/art/ DESTINATION ${installed_assets}/art)
install(DIRECTORY assets/audio/clips/ DESTINATION ${installed_assets}/audio FILES_MATCHING PATTERN *.ogg)
foreach(clip IN LISTS STREAMED_CLIPS)
    cmake_path(GET clip PARENT_PATH folder)
    install(FILES ${ASSETS_DIR}/audio/${clip}.flac DESTINATION ${installed_assets}/audio/${folder})
endforeach()
install(FILES cmake/quellbrook.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

add_dependencies(quellbrook export-icon)
install(CODE "execute_process(COMMAND_ERROR_IS_FATAL ANY
    COMMAND \"$<TARGET_FILE:export-icon>\" \"${ASSETS_DIR}/art\" AppIcon_GD \"${PROJECT_BINARY_DIR}/quellbrook.png\")")
install(FILES ${PROJECT_BINARY_DIR}/quellbrook.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
