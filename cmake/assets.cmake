# The game's assets, made from the catalogue (assets/catalogue.txt) into assets/ of the build folder,
# where the desktop program finds them and from where the page's build takes its own:
# - pictures: drawn by our generator as PNG; for the page the same pixels again as lossless WebP in
#   web-pictures/ (40 % smaller than the PNGs);
# - sounds: synthesised by the generator as WAV into sounds/, then encoded as Ogg Vorbis, which
#   the window's mixer and the browsers' Web Audio both play (the tune's 1.4 MB become about 100 KB);
# - fonts: Debian's Nanum fonts cut down to the characters the game can draw (glyph_text.cmake), as
#   WOFF2, which FreeType and the browsers both read (4.3 MB each become about 65 KB).
find_program(DELVE_OGGENC oggenc REQUIRED)
find_program(DELVE_CWEBP cwebp REQUIRED)
find_program(DELVE_PYFTSUBSET pyftsubset REQUIRED)
set(DELVE_FONT_DIR "/usr/share/fonts/truetype/nanum" CACHE PATH "Where the catalogue's fonts come from (TrueType)")

include(cmake/catalogue.cmake)
set(catalogue ${CMAKE_SOURCE_DIR}/assets/catalogue.txt)
set(DELVE_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(DELVE_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)
set(DELVE_WEB_PICTURE_DIR ${CMAKE_BINARY_DIR}/web-pictures)
set(DELVE_ASSET_STAMP ${DELVE_ASSET_DIR}/.stamp)
add_custom_command(
  OUTPUT ${DELVE_ASSET_STAMP}
  COMMAND delve_assetgen --catalogue ${catalogue} --out ${DELVE_ASSET_DIR} --sounds ${DELVE_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${catalogue} ${DELVE_ASSET_DIR}/catalogue.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${DELVE_ASSET_STAMP}
  DEPENDS delve_assetgen ${catalogue}
  COMMENT "Drawing the game's pictures and sounds"
  VERBATIM)
set(made)

delve_catalogue(sprite name pictures)
file(MAKE_DIRECTORY ${DELVE_WEB_PICTURE_DIR})
foreach(name ${pictures})
  # -exact keeps the colour under transparent pixels too: the very pixels of the PNG.
  add_custom_command(
    OUTPUT ${DELVE_WEB_PICTURE_DIR}/${name}.webp
    COMMAND ${DELVE_CWEBP} -quiet -lossless -z 6 -exact ${DELVE_ASSET_DIR}/${name}.png
            -o ${DELVE_WEB_PICTURE_DIR}/${name}.webp
    DEPENDS ${DELVE_ASSET_STAMP}
    VERBATIM)
  list(APPEND made ${DELVE_WEB_PICTURE_DIR}/${name}.webp)
endforeach()

delve_catalogue(sound name sound_names)
delve_catalogue(sound file sound_files)
foreach(name file IN ZIP_LISTS sound_names sound_files)
  # A fixed stream number: the same sound gives the same file on every build.
  add_custom_command(
    OUTPUT ${DELVE_ASSET_DIR}/${file}
    COMMAND ${DELVE_OGGENC} --quiet --quality 4 --serial 1 ${DELVE_SOUND_DIR}/${name}.wav
            -o ${DELVE_ASSET_DIR}/${file}
    DEPENDS ${DELVE_ASSET_STAMP}
    COMMENT "Encoding the sound ${name}"
    VERBATIM)
  list(APPEND made ${DELVE_ASSET_DIR}/${file})
endforeach()

set(glyphs ${CMAKE_BINARY_DIR}/glyphs.txt)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
# The list is written only when it changes, so that the fonts are cut again only then; it is an
# output (not only a byproduct) so that Make, too, knows the rule that makes it.
add_custom_command(
  OUTPUT ${glyphs}.stamp ${glyphs}
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${CMAKE_SOURCE_DIR}/src -DOUT=${glyphs} -P ${CMAKE_SOURCE_DIR}/cmake/glyph_text.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${glyphs}.stamp
  DEPENDS ${game_sources} ${CMAKE_SOURCE_DIR}/cmake/glyph_text.cmake
  COMMENT "Gathering the characters the game can draw"
  VERBATIM)
list(APPEND made ${glyphs}.stamp)
delve_catalogue(font file font_files)
foreach(file ${font_files})
  get_filename_component(stem ${file} NAME_WE)
  # Every layout feature stays (the kerning and the like), so that the cut font sets a text exactly
  # as the whole one; the font editor's hinting sources (TSI*) go, as browsers refuse empty ones.
  add_custom_command(
    OUTPUT ${DELVE_ASSET_DIR}/${file}
    COMMAND ${DELVE_PYFTSUBSET} ${DELVE_FONT_DIR}/${stem}.ttf --text-file=${glyphs} --layout-features=*
            --notdef-outline --drop-tables+=TSI0,TSI1,TSI2,TSI3,TSI5 --flavor=woff2
            --output-file=${DELVE_ASSET_DIR}/${file}
    DEPENDS ${glyphs} ${DELVE_FONT_DIR}/${stem}.ttf
    COMMENT "Cutting the font ${stem} down to the game's characters"
    VERBATIM)
  list(APPEND made ${DELVE_ASSET_DIR}/${file})
endforeach()

add_custom_target(delve_assets ALL DEPENDS ${DELVE_ASSET_STAMP} ${made})
