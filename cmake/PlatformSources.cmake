# Files ending in _web.cpp are the web build's platform backends: only the web build compiles
# them. quiltopia_platform_sources(VAR) drops them from the list VAR on every other build.
function(quiltopia_platform_sources var)
  set(sources ${${var}})
  if(NOT EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "_web\\.cpp$")
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
