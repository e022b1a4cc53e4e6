# The browser's build (scripts/web configures it with emcmake): the game's layers on the page's
# backend of src/platform/web, without SDL. The page goes to site/ of the build folder: index.html,
# delve.js, delve.wasm and assets/, made by the desktop build (cmake/assets.cmake).
set(DELVE_DESKTOP_BUILD "${CMAKE_SOURCE_DIR}/build/default" CACHE PATH
    "The desktop build whose delve_assets made the assets")
set(desktop_assets ${DELVE_DESKTOP_BUILD}/assets)
if(NOT EXISTS ${desktop_assets}/catalogue.txt)
  message(FATAL_ERROR "No assets in ${desktop_assets}: build the desktop's delve_assets first")
endif()

delve_layer(platform_web DIR platform/web LINKS platform)

set(site ${CMAKE_BINARY_DIR}/site)
set(page_js ${CMAKE_SOURCE_DIR}/src/platform/web/delve_web.js)
add_executable(delve_web src/app/web_main.cpp)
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
include(cmake/catalogue.cmake)
delve_catalogue(font file fonts)
delve_catalogue(sound file sounds)
set(shared catalogue.txt app_icon.png ${fonts} ${sounds})
list(TRANSFORM shared PREPEND ${desktop_assets}/)
add_custom_target(delve_web_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/src/platform/web/index.html ${site}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DELVE_DESKTOP_BUILD}/web-pictures ${site}/assets
  COMMAND ${CMAKE_COMMAND} -E copy ${shared} ${site}/assets
  COMMENT "Gathering the page and its assets"
  VERBATIM)
add_dependencies(delve_web delve_web_site)
