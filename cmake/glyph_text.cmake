# Writes the characters that the game can draw, for cutting its fonts down to them:
#   cmake -DSOURCES=DIR -DOUT=FILE -P glyph_text.cmake
# Every text the game draws is made of the literals of its sources (the text tables, the amount
# text's unit syllables, the labels built in code), digits and ASCII. So: every character outside
# ASCII found in any file under DIR, and all of printable ASCII. FILE is written only when it
# changes, so that the fonts are cut again only when a new character comes in.
#
# And the Han characters by which FreeType's auto-hinter measures the heights and stems of a CJK
# font (its blue strings and its standard character): browsers on Linux hint Hangul with it, and
# without them the cut font's syllables would land a fraction of a pixel away from the whole font's.
set(kHintReference "田他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾个为人以個大有主些因它想意生當看着者自著裡过还进進過道還")
file(GLOB_RECURSE files ${SOURCES}/*)
set(runs)
foreach(file ${files})
  file(READ ${file} text)
  # Bytewise: a run of bytes outside ASCII is a run of whole UTF-8 characters.
  string(REGEX MATCHALL "[^\t\n\r -~]+" found "${text}")
  list(APPEND runs ${found})
endforeach()
list(REMOVE_DUPLICATES runs)
list(SORT runs)
string(JOIN "\n" beyond ${runs})
set(ascii)
foreach(code RANGE 32 126)
  string(ASCII ${code} c)
  string(APPEND ascii "${c}")
endforeach()
file(WRITE ${OUT}.new "${ascii}\n${kHintReference}\n${beyond}\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
