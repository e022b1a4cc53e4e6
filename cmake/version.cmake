# Writes the build's version text (the project's version and the commit it was built from) into
# OUT, run by the build every time: the file is only touched when the text changes, so a build of
# the same commit compiles nothing again. A tree that is no git checkout says "unknown commit".
execute_process(COMMAND git -C ${SOURCE} rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR commit STREQUAL "")
  set(commit "unknown commit")
else()
  # Changes not yet committed make a build that no commit describes alone.
  execute_process(COMMAND git -C ${SOURCE} diff --quiet HEAD -- RESULT_VARIABLE changed ERROR_QUIET)
  if(changed)
    string(APPEND commit " with changes")
  endif()
  set(commit "commit ${commit}")
endif()
set(text "// Written by cmake/version.cmake for each build.
#include \"core/version.h\"

const char* delve::versionText() {
  return \"Delve ${VERSION} (${commit})\";
}
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
