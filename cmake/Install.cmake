# SPDX-License-Identifier: GPL-3.0-or-later
# Installation into the XDG and FHS places under the prefix: the program, its desktop entry and
# software-centre metadata (both named by the application's reverse-DNS id), the project file
# type, the application icon, the manual page, the file managers' actions, the shells' completion
# and the window's translations.
include(GNUInstallDirs)

install(TARGETS zentavo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zentavo-window RUNTIME DESTINATION ${ZENTAVO_WINDOW_DIR})

set(zentavo_data ${PROJECT_SOURCE_DIR}/data)
set(ZENTAVO_APP_ID org.example.zentavo)
install(FILES ${zentavo_data}/${ZENTAVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zentavo_data}/${ZENTAVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${zentavo_data}/zentavo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The icon: the SVG itself, and the PNG sizes of the hicolor theme rendered from it, for menus
# and docks that do not draw SVG.
find_program(ZENTAVO_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/src/ui/resources/icons/zentavo.svg)
set(desktop_files)
foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}/zentavo.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}
        COMMAND ${ZENTAVO_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
        DEPENDS ${icon_svg} VERBATIM)
    list(APPEND desktop_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page, compressed as man finds it; -n keeps the archive free of times and names, so
# that the same page gives the same bytes.
set(man_gz ${CMAKE_BINARY_DIR}/data/zentavo.1.gz)
add_custom_command(OUTPUT ${man_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${zentavo_data}/zentavo.1 ${CMAKE_BINARY_DIR}/data/zentavo.1
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/data/zentavo.1
    DEPENDS ${zentavo_data}/zentavo.1 VERBATIM)
list(APPEND desktop_files ${man_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(zentavo_desktop_data ALL DEPENDS ${desktop_files})

include(${CMAKE_CURRENT_LIST_DIR}/FileManagerActions.cmake)

# Shell completion, where bash-completion, zsh (Debian's vendor folder) and fish look.
set(zentavo_completion ${zentavo_data}/completion)
install(FILES ${zentavo_completion}/zentavo.bash RENAME zentavo
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${zentavo_completion}/_zentavo DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${zentavo_completion}/zentavo.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

add_subdirectory(${PROJECT_SOURCE_DIR}/translations ${CMAKE_BINARY_DIR}/translations)

# The rule presets that come with the program: installed under share/zentavo/presets, and copied
# to presets/ beside the built program, where a program run from the build folder looks for them.
file(GLOB zentavo_presets CONFIGURE_DEPENDS ${zentavo_data}/presets/*.zvp)
get_target_property(zentavo_program_dir zentavo BINARY_DIR)
set(preset_copies)
foreach(preset IN LISTS zentavo_presets)
    get_filename_component(preset_file ${preset} NAME)
    set(copy "${zentavo_program_dir}/presets/${preset_file}")
    add_custom_command(OUTPUT "${copy}"
        COMMAND ${CMAKE_COMMAND} -E copy "${preset}" "${copy}"
        DEPENDS "${preset}" VERBATIM)
    list(APPEND preset_copies "${copy}")
endforeach()
add_custom_target(zentavo_presets ALL DEPENDS ${preset_copies})
add_dependencies(zentavo zentavo_presets)
install(FILES ${zentavo_presets} DESTINATION ${CMAKE_INSTALL_DATADIR}/zentavo/presets)
