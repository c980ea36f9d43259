# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by CPack (scripts/package.sh builds it): the tree that cmake --install
# makes under /usr, the libraries it links computed by dpkg-shlibdeps, and what the program loads
# at run time without linking it.
include(GNUInstallDirs)

# The documents every Debian package carries: its copyright, and its changelog compressed.
set(changelog ${CMAKE_BINARY_DIR}/data/debian/changelog)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND gzip -9nkf ${changelog}
    DEPENDS ${changelog} VERBATIM)
add_custom_target(zentavo_package_docs ALL DEPENDS ${changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# CPack installs the project before packing it; what the package holds is built beforehand by
# scripts/package.sh, so installing must not build every target of the folder (the tests and
# benchmarks among them) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zentavo Pro developers")
set(CPACK_PACKAGE_CONTACT "Zentavo Pro developers <developers@zentavo.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zentavo.example.org/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "batch file renamer with a window and a batch mode
Zentavo Pro renames, copies and moves files in batches by ordered rules for
the name and for the extension: enumeration, case, replace, prefix and suffix,
transliteration, and expressions over file data and audio tags. It shows the
new names before it touches a file, writes a log, and can undo a run.
.
Projects (.zvp files) keep the files, the rules and the parameters; the batch
mode runs them from scripts without a window, and its dry run prints or
exports what a project would do. Rules can also be given straight on the
command line. In Dolphin, Nautilus, Nemo and Thunar the files selected get
the action Rename with Zentavo Pro, and bash, zsh and fish complete the
command's switches.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as Qt plug-ins, so dpkg-shlibdeps cannot see them: the SVG icon engine draws the
# program's icons. Qt's own translations give its dialogs' buttons the window's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-qpa-plugins")
# Nautilus loads the program's context-menu action through its Python extension support.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-nautilus")
include(CPack)
