# Writes the desktop entry at install time, when the prefix is known: a menu starts the launcher
# by its full path, since an installed prefix's bin folder need not be on the PATH.
# Expects ENTRY (the template), STAGE (a folder of the build to write it in), and BINDIR and
# DATADIR (relative to the prefix, or absolute).
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(full_${dir} "${${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
# An Exec argument in quotes: ", `, $ and \ take a backslash, then the string value doubles every
# backslash, and a % is written twice so that it is no field code.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${full_BINDIR}/taluma-play")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(TALUMA_PLAY_EXEC "\"${quoted}\"")
configure_file("${ENTRY}" "${STAGE}/taluma.desktop" @ONLY)
file(INSTALL "${STAGE}/taluma.desktop" DESTINATION "${full_DATADIR}/applications")
