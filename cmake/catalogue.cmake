# What the build needs to know of the catalogue (assets/catalogue.txt), read at configure time:
#   delve_catalogue(KIND FIELD VAR)  the values of FIELD ("name" for the name) of every line of KIND
#                                    (sprite, sound, font), once each, in the catalogue's order.
function(delve_catalogue kind field var)
  file(STRINGS ${CMAKE_SOURCE_DIR}/assets/catalogue.txt lines REGEX "^${kind} ")
  set(values)
  foreach(line ${lines})
    if(field STREQUAL "name")
      string(REGEX MATCH "^${kind} ([^ ]+)" _ "${line}")
    else()
      string(REGEX MATCH " ${field}=([^ ]+)" _ "${line}")
    endif()
    list(APPEND values ${CMAKE_MATCH_1})
  endforeach()
  list(REMOVE_DUPLICATES values)
  set(${var} ${values} PARENT_SCOPE)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/catalogue.txt)
