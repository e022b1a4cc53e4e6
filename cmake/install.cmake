# The desktop install (`cmake --install`): the program in bin/, its assets in share/delve/ (where
# the program looks from bin/), and what the desktop needs to list it: a .desktop file, the icon at
# several sizes in the hicolor theme and AppStream metainfo, all named by the program's id.
set(DELVE_APP_ID "org.example.Delve" CACHE STRING "The program's id on the desktop (reverse domain)")

set(DELVE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${DELVE_ICON_SIZES})
  list(APPEND icon_files ${DELVE_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND delve_assetgen --catalogue ${CMAKE_SOURCE_DIR}/assets/catalogue.txt --icons ${DELVE_ICON_DIR}
  DEPENDS delve_assetgen ${CMAKE_SOURCE_DIR}/assets/catalogue.txt
  COMMENT "Drawing the program's icon at the desktop's sizes")
add_custom_target(delve_icons ALL DEPENDS ${icon_files})

# The store page is the homepage, unless it is still one of the reserved example addresses.
if(DELVE_STORE_PAGE_URL MATCHES "^[a-z]+://([^/]*\\.)?example\\.(org|com|net)(/|$)")
  set(DELVE_METAINFO_HOMEPAGE "")
else()
  set(DELVE_METAINFO_HOMEPAGE "  <url type=\"homepage\">${DELVE_STORE_PAGE_URL}</url>\n")
endif()
set(DELVE_LINUX_DIR ${CMAKE_BINARY_DIR}/linux)
configure_file(dist/linux/delve.desktop.in ${DELVE_LINUX_DIR}/${DELVE_APP_ID}.desktop @ONLY)
configure_file(dist/linux/delve.metainfo.xml.in ${DELVE_LINUX_DIR}/${DELVE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS delve RUNTIME DESTINATION bin)
install(DIRECTORY ${DELVE_ASSET_DIR}/ DESTINATION share/delve/assets PATTERN ".stamp" EXCLUDE)
install(FILES ${DELVE_LINUX_DIR}/${DELVE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${DELVE_LINUX_DIR}/${DELVE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size ${DELVE_ICON_SIZES})
  install(FILES ${DELVE_ICON_DIR}/${size}x${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${DELVE_APP_ID}.png)
endforeach()
