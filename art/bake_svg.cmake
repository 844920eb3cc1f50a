# Bakes one SVG source to a PNG. The shared filters, gradients and symbols of
# sprites/common/defs.svg are spliced in after the root element's opening tag, so every
# source refers to them by plain fragment ("url(#bevel)", href="#rivet").
#   cmake -DSRC=key.svg -DDEFS=defs.svg -DOUT=key.png -DRSVG=rsvg-convert -P bake_svg.cmake
# A root attribute data-bake="W H" bakes at that pixel size instead of the drawn size.

file(READ "${SRC}" source)
file(READ "${DEFS}" defs)

# The body of defs.svg: everything between its root's opening and closing tags.
string(REGEX REPLACE "^.*<svg[^>]*>" "" defs "${defs}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" defs "${defs}")

string(REGEX MATCH "<svg[^>]*>" root "${source}")
if(NOT root)
  message(FATAL_ERROR "${SRC}: no <svg> root element")
endif()
string(FIND "${source}" "${root}" at)
string(LENGTH "${root}" rootLength)
math(EXPR after "${at} + ${rootLength}")
string(SUBSTRING "${source}" 0 ${after} head)
string(SUBSTRING "${source}" ${after} -1 tail)

set(size_args "")
if(root MATCHES "data-bake=\"([0-9]+) ([0-9]+)\"")
  set(size_args -w ${CMAKE_MATCH_1} -h ${CMAKE_MATCH_2})
endif()

get_filename_component(outDir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outDir}")
set(joined "${OUT}.svg")
file(WRITE "${joined}" "${head}${defs}${tail}")
execute_process(COMMAND "${RSVG}" ${size_args} -f png -o "${OUT}" "${joined}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${SRC}: rsvg-convert failed: ${errors}")
endif()
if(errors)
  message(WARNING "${SRC}: ${errors}")
endif()
