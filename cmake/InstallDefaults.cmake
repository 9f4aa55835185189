# cmake -DSRC=<data folder> -DDST=<program folder> -P InstallDefaults.cmake
# Copies every folder and file of SRC into DST, leaving files that already exist.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  if(entry MATCHES "(^|/)\\.gitkeep$")
    continue()
  endif()
  if(IS_DIRECTORY "${SRC}/${entry}")
    file(MAKE_DIRECTORY "${DST}/${entry}")
  elseif(NOT EXISTS "${DST}/${entry}")
    get_filename_component(dir "${DST}/${entry}" DIRECTORY)
    file(COPY "${SRC}/${entry}" DESTINATION "${dir}")
  endif()
endforeach()
