# The browser's build (scripts/web configures it with emcmake): the game's layers on the page's
# backend of src/platform/web, without SDL. The page goes to site/ of the build folder: index.html,
# offline.js, delve.js, delve.wasm, assets/ (the desktop build's generated pictures and sounds, the
# catalogue and the catalogue's font files), the manifest with icons/, and last the service worker,
# which lists every file that the build put there.
set(DELVE_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/default/assets" CACHE PATH
    "The pictures and sounds drawn by the desktop build's generator")
set(DELVE_WEB_ICONS "${CMAKE_SOURCE_DIR}/build/default/icons" CACHE PATH
    "The program's icon at the desktop's sizes, drawn by the desktop build's generator")
set(DELVE_FONT_DIR "/usr/share/fonts/truetype/nanum" CACHE PATH "Where the catalogue's font files are")
if(NOT EXISTS ${DELVE_WEB_ASSETS}/catalogue.txt)
  message(FATAL_ERROR "No generated assets in ${DELVE_WEB_ASSETS}: build the desktop's delve_assets first")
endif()
set(manifest_icons)
foreach(size ${DELVE_ICON_SIZES})
  if(NOT EXISTS ${DELVE_WEB_ICONS}/${size}x${size}.png)
    message(FATAL_ERROR "No icon ${DELVE_WEB_ICONS}/${size}x${size}.png: build the desktop's delve_icons first")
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

# The catalogue's font files, made fit for the browser's font loader.
find_program(DELVE_NODE NAMES node nodejs REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/assets/catalogue.txt font_lines REGEX "^font ")
set(font_names)
foreach(line ${font_lines})
  string(REGEX MATCH "file=([^ ]+)" _ "${line}")
  list(APPEND font_names ${CMAKE_MATCH_1})
endforeach()
list(REMOVE_DUPLICATES font_names)
set(web_fonts)
foreach(name ${font_names})
  add_custom_command(
    OUTPUT ${site}/assets/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/assets
    COMMAND ${DELVE_NODE} ${CMAKE_SOURCE_DIR}/tools/web/font_for_web.mjs ${DELVE_FONT_DIR}/${name} ${site}/assets/${name}
    DEPENDS ${DELVE_FONT_DIR}/${name} ${CMAKE_SOURCE_DIR}/tools/web/font_for_web.mjs
    COMMENT "Font ${name} for the browser")
  list(APPEND web_fonts ${site}/assets/${name})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)
set(page_source ${CMAKE_SOURCE_DIR}/src/platform/web)
add_custom_target(delve_web_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_source}/index.html ${page_source}/offline.js ${site}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DELVE_WEB_ASSETS} ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E remove -f ${site}/assets/.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DELVE_WEB_ICONS} ${site}/icons
  DEPENDS ${web_fonts}
  COMMENT "Gathering the page and its assets")
add_dependencies(delve_web delve_web_site)

# The service worker, from the files that the site holds once everything else is built: a target
# that writes into the site must come before it.
add_custom_target(delve_web_offline ALL
  COMMAND ${DELVE_NODE} ${CMAKE_SOURCE_DIR}/tools/web/offline_files.mjs ${site} ${page_source}/service-worker.js
  COMMENT "Listing the site's files for its service worker"
  VERBATIM)
add_dependencies(delve_web_offline delve_web delve_web_site)
