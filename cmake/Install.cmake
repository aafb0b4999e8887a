# What `cmake --install` puts under its prefix: the game alone (not the playtest, bench, bot or kill tools), its
# assets under share/idlewild, and what a Linux desktop needs to list it: a desktop entry, a scalable icon and the
# AppStream metainfo. The installed game finds its assets from its own place, so the prefix can be anywhere.
include(GNUInstallDirs)

set(IDLEWILD_APP_ID io.idlewild.Idlewild)
# Where the README's screenshots are published; a packager sets this to the real place.
set(IDLEWILD_SCREENSHOTS_URL "https://idlewild.example/screens/" CACHE STRING
  "The web address, ending in /, under which docs/screens/*.png are published")

# The game looks for its assets at this path from the folder that holds it.
file(RELATIVE_PATH IDLEWILD_ASSETS_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/idlewild")
target_compile_definitions(app PRIVATE IDLEWILD_ASSETS_FROM_BIN="${IDLEWILD_ASSETS_FROM_BIN}")

install(TARGETS idlewild RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/idlewild PATTERN "*.md" EXCLUDE)

install(FILES desktop/${IDLEWILD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/Ui/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${IDLEWILD_APP_ID}.svg)
configure_file(desktop/${IDLEWILD_APP_ID}.metainfo.xml.in ${IDLEWILD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${IDLEWILD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
