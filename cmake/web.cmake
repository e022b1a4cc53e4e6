# The browser's build (scripts/web configures it with emcmake): the game's layers on the page's
# backend of src/platform/web, without SDL. The page goes to site/ of the build folder: index.html,
# offline.js, delve.js, delve.wasm, assets/ (made by the desktop build, cmake/assets.cmake), the
# manifest with icons/, and last the service worker, which lists every file that the build put there.
set(DELVE_DESKTOP_BUILD "${CMAKE_SOURCE_DIR}/build/default" CACHE PATH
    "The desktop build whose delve_assets and delve_icons made the assets and the icons")
set(desktop_assets ${DELVE_DESKTOP_BUILD}/assets)
set(desktop_icons ${DELVE_DESKTOP_BUILD}/icons)
if(NOT EXISTS ${desktop_assets}/catalogue.txt)
  message(FATAL_ERROR "No assets in ${desktop_assets}: build the desktop's delve_assets first")
endif()
set(manifest_icons)
foreach(size ${DELVE_ICON_SIZES})
  if(NOT EXISTS ${desktop_icons}/${size}x${size}.png)
    message(FATAL_ERROR "No icon ${desktop_icons}/${size}x${size}.png: build the desktop's delve_icons first")
  endif()
  list(APPEND manifest_icons "{\"src\": \"icons/${size}x${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
endforeach()
list(JOIN manifest_icons ", " DELVE_MANIFEST_ICONS)

delve_layer(platform_web DIR platform/web LINKS platform)

set(site ${CMAKE_BINARY_DIR}/site)
set(page_js ${CMAKE_SOURCE_DIR}/src/platform/web/delve_web.js)
add_executable(delve_web src/web/main.cpp)
target_link_libraries(delve_web PRIVATE delve_game delve_platform_web delve_warnings)
target_link_options(delve_web PRIVATE
  --js-library ${page_js}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sMINIFY_HTML=0)
set_target_properties(delve_web PROPERTIES
  OUTPUT_NAME delve
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${site}
  LINK_DEPENDS ${page_js})

# The page's assets: the desktop's fonts, sounds and catalogue as they are, its pictures as WebP
# (the PNGs' pixels, smaller) and the PNG icon that the page names as its own.
find_program(DELVE_NODE NAMES node nodejs REQUIRED)
include(cmake/catalogue.cmake)
delve_catalogue(font file fonts)
delve_catalogue(sound file sounds)
set(shared catalogue.txt app_icon.png ${fonts} ${sounds})
list(TRANSFORM shared PREPEND ${desktop_assets}/)

configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)
set(page_source ${CMAKE_SOURCE_DIR}/src/platform/web)
add_custom_target(delve_web_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_source}/index.html ${page_source}/offline.js ${site}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DELVE_DESKTOP_BUILD}/web-pictures ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E copy ${shared} ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${desktop_icons} ${site}/icons
  COMMENT "Gathering the page and its assets"
  VERBATIM)
add_dependencies(delve_web delve_web_site)

# The service worker, from the files that the site holds once everything else is built: a target
# that writes into the site must come before it.
add_custom_target(delve_web_offline ALL
  COMMAND ${DELVE_NODE} ${CMAKE_SOURCE_DIR}/tools/web/offline_files.mjs ${site} ${page_source}/service-worker.js
  COMMENT "Listing the site's files for its service worker"
  VERBATIM)
add_dependencies(delve_web_offline delve_web delve_web_site)
