# How the game links into a page: the browser's fetch, IndexedDB for the store's folder, memory
# that grows, the entry points the page's script calls, and the page's own start-up script.
function(quiltopia_web_link target page_dir)
  set(exported _main _quiltopia_run_line _quiltopia_to_page _quiltopia_back _quiltopia_page_hidden
      _quiltopia_frame_stats _quiltopia_store_synced)
  list(JOIN exported "," exported)
  target_link_options(${target} PRIVATE
    -sFETCH=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=quiltopia_sdl_helpers "--js-library=${page_dir}/library.js"
    "-sEXPORTED_FUNCTIONS=${exported}" "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS"
    "--pre-js=${page_dir}/pre.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${page_dir}/pre.js;${page_dir}/library.js")
endfunction()
