# delve_layer(NAME [ROOT root] [DIR dir] [LINKS target...] [ONLY file...] [EXCLUDE file...]) makes
# the static library delve_NAME from the sources of ROOT/DIR (default: src/NAME, without the folders
# of other layers beneath it). ONLY keeps just the named files of the folder and EXCLUDE leaves the
# named ones out (names relative to the folder). A folder of headers only makes an interface library.
#
# Each layer publishes its headers through an include root of its own, a folder in the build tree
# that holds only a link named after the layer's folder: "core/wp1.h" resolves for the layers that
# link delve_core and for no others. The links are made at configure time.
function(delve_layer name)
  cmake_parse_arguments(LAYER "" "ROOT;DIR" "LINKS;ONLY;EXCLUDE" ${ARGN})
  if(NOT LAYER_DIR)
    set(LAYER_DIR ${name})
  endif()
  if(NOT LAYER_ROOT)
    set(LAYER_ROOT src)
  endif()
  set(source_dir ${CMAKE_SOURCE_DIR}/${LAYER_ROOT}/${LAYER_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  # Folders of other layers nested inside this one (platform/sdl inside platform) are theirs.
  get_property(nested GLOBAL PROPERTY DELVE_LAYER_DIRS)
  set(nested_here FALSE)
  foreach(other ${nested})
    string(FIND "${other}" "${LAYER_DIR}/" prefix)
    if(prefix EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${other}/")
      set(nested_here TRUE)
    endif()
  endforeach()
  if(LAYER_ONLY)
    list(TRANSFORM LAYER_ONLY PREPEND ${source_dir}/ OUTPUT_VARIABLE sources)
  endif()
  foreach(file ${LAYER_EXCLUDE})
    list(REMOVE_ITEM sources ${source_dir}/${file})
  endforeach()

  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  get_filename_component(parent ${root}/${LAYER_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(nested_here)
    # A real folder whose entries link to the layer's own, leaving out the nested layers' folders.
    file(MAKE_DIRECTORY ${root}/${LAYER_DIR})
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
    foreach(entry ${entries})
      if(NOT "${LAYER_DIR}/${entry}" IN_LIST nested AND NOT EXISTS ${root}/${LAYER_DIR}/${entry})
        file(CREATE_LINK ${source_dir}/${entry} ${root}/${LAYER_DIR}/${entry} SYMBOLIC)
      endif()
    endforeach()
  elseif(NOT EXISTS ${root}/${LAYER_DIR})
    file(CREATE_LINK ${source_dir} ${root}/${LAYER_DIR} SYMBOLIC)
  endif()

  set(links)
  foreach(link ${LAYER_LINKS})
    if(TARGET delve_${link})
      list(APPEND links delve_${link})
    else()
      list(APPEND links ${link})
    endif()
  endforeach()
  if(sources)
    add_library(delve_${name} STATIC ${sources})
    target_include_directories(delve_${name} PUBLIC ${root})
    target_link_libraries(delve_${name} PUBLIC ${links} PRIVATE delve_warnings)
  else()
    add_library(delve_${name} INTERFACE)
    target_include_directories(delve_${name} INTERFACE ${root})
    target_link_libraries(delve_${name} INTERFACE ${links})
  endif()
endfunction()

# Layers that live inside another layer's folder, so that the outer one leaves their sources alone.
set_property(GLOBAL PROPERTY DELVE_LAYER_DIRS platform/sdl platform/web platform/fakes)

# delve_header_root(NAME FOLDER) makes the interface library delve_NAME whose include root holds only
# FOLDER, under its own name, as a system header folder: a library's headers without the rest of the
# folder it was installed in (the browser's build must not see the system's C headers).
function(delve_header_root name folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  get_filename_component(leaf ${folder} NAME)
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${leaf})
    file(CREATE_LINK ${folder} ${root}/${leaf} SYMBOLIC)
  endif()
  add_library(delve_${name} INTERFACE)
  target_include_directories(delve_${name} SYSTEM INTERFACE ${root})
endfunction()
