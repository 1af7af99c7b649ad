# Adds each listed folder. A listed folder without a CMakeLists.txt is a mistake in the list or a
# missing file, so it stops the configuration instead of being skipped.
function(quiltopia_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} is listed but has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

