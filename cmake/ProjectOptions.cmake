# Warning and sanitizer flags travel on an interface target that every project target links,
# instead of global flags.
add_library(quiltopia_options INTERFACE)
target_compile_options(quiltopia_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# The build is warning-free; the ci, asan and clang presets keep it so by failing on any warning.
option(QUILTOPIA_WERROR "Treat compiler warnings as errors" OFF)
if(QUILTOPIA_WERROR)
  target_compile_options(quiltopia_options INTERFACE -Werror)
endif()
target_compile_features(quiltopia_options INTERFACE cxx_std_20)
target_include_directories(quiltopia_options INTERFACE "${PROJECT_SOURCE_DIR}/src")

if(QUILTOPIA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quiltopia_options INTERFACE ${_san})
  target_link_options(quiltopia_options INTERFACE ${_san})
endif()
if(QUILTOPIA_TSAN)
  if(QUILTOPIA_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
  endif()
  set(_tsan -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(quiltopia_options INTERFACE ${_tsan})
  target_link_options(quiltopia_options INTERFACE ${_tsan})
endif()

# quiltopia_library(name SOURCES...) : a static library with the project options.
function(quiltopia_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC quiltopia_options)
endfunction()
