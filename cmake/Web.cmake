# The web build: the libraries come from one prefix of WebAssembly builds (scripts/web-libs) and
# are found through their pkg-config files there, never the host's.
set(QUILTOPIA_WEB_PREFIX "$ENV{QUILTOPIA_WEB_PREFIX}" CACHE PATH "Prefix holding the libraries built for the web")
if(NOT QUILTOPIA_WEB_PREFIX OR NOT EXISTS "${QUILTOPIA_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "QUILTOPIA_WEB_PREFIX must name the folder scripts/web-libs built (got '${QUILTOPIA_WEB_PREFIX}')")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${QUILTOPIA_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUILTOPIA_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${QUILTOPIA_WEB_PREFIX}")

# No threads in the web build: work that runs on worker threads on the desktop runs in the main
# loop, so the page needs no cross-origin isolation.
target_compile_options(quiltopia_options INTERFACE -fno-exceptions)
# Floating-point std::to_chars / std::from_chars, which the web build's C++ library lacks.
target_compile_options(quiltopia_options INTERFACE
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/framework/core/charconv_web.h")
