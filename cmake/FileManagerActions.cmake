# SPDX-License-Identifier: GPL-3.0-or-later
# "Rename with Zentavo Pro" in the context menus of the file managers: a KIO service menu for
# Dolphin, a nautilus-python extension for Nautilus, an action for Nemo and a custom action that a
# Thunar user imports. Each runs the installed program with the selected files and folders, so the
# path of the program is written into them when they are installed: under the prefix of that
# install (a package's /usr, or the --prefix of cmake --install), not the one of the configuration.
set(zentavo_fm ${PROJECT_SOURCE_DIR}/data/file-manager)
set(zentavo_fm_out ${CMAKE_BINARY_DIR}/data/file-manager)
install(CODE "
    set(ZENTAVO_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zentavo\")
    foreach(pair
            dolphin.desktop.in:kio/servicemenus:org.example.zentavo.rename.desktop
            nautilus.py.in:nautilus-python/extensions:zentavo_rename.py
            nemo.nemo_action.in:nemo/actions:zentavo-rename.nemo_action
            thunar-uca.xml.in:zentavo/file-manager:thunar-uca.xml)
        string(REPLACE \":\" \";\" parts \"\${pair}\")
        list(GET parts 0 template)
        list(GET parts 1 folder)
        list(GET parts 2 name)
        configure_file(${zentavo_fm}/\${template} ${zentavo_fm_out}/\${name} @ONLY)
        file(INSTALL ${zentavo_fm_out}/\${name}
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/\${folder}\")
    endforeach()
")
