# The libraries of src/ and tools/, each with its folder and the libraries it may use directly.
# This table is the one place the arrows are written: quiltopia_library() links each library to
# what it USES (publicly, so a library also reaches what those use), and the include check
# (tests/layering) fails on any #include that goes against it. Outside libraries (SDL2, SQLite,
# libcurl, ...) are found and linked in the library's own folder.
#
# quiltopia_layer(name FOLDER folder [FILES file...] [USES library...])
#   FOLDER  the folder under the project root whose files belong to the library; a file belongs
#           to the library of the deepest folder that holds it
#   FILES   only these files of the folder (for a second library sharing a folder)
#   USES    the libraries this one may include and link
function(quiltopia_layer name)
  cmake_parse_arguments(L "" "FOLDER" "FILES;USES" ${ARGN})
  if(NOT L_FOLDER)
    message(FATAL_ERROR "quiltopia_layer(${name}) names no FOLDER")
  endif()
  get_property(_known GLOBAL PROPERTY QUILTOPIA_LAYERS)
  if(name IN_LIST _known)
    message(FATAL_ERROR "quiltopia_layer(${name}) is declared twice")
  endif()
  foreach(_used IN LISTS L_USES)
    if(NOT _used IN_LIST _known)
      message(FATAL_ERROR "quiltopia_layer(${name}) uses ${_used}, which is not declared above it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUILTOPIA_LAYERS ${name})
  set_property(GLOBAL PROPERTY QUILTOPIA_LAYER_${name}_FOLDER "${L_FOLDER}")
  set_property(GLOBAL PROPERTY QUILTOPIA_LAYER_${name}_FILES "${L_FILES}")
  set_property(GLOBAL PROPERTY QUILTOPIA_LAYER_${name}_USES "${L_USES}")
endfunction()

# Lowest first: a library may only use libraries declared above it, so the arrows cannot loop.
quiltopia_layer(fw_core FOLDER src/framework/core)
quiltopia_layer(fw_input FOLDER src/framework/input USES fw_core)
quiltopia_layer(fw_runtime FOLDER src/framework/runtime USES fw_input)
quiltopia_layer(fw_render FOLDER src/framework/render USES fw_runtime)
quiltopia_layer(fw_widgets FOLDER src/framework/widgets USES fw_render)
quiltopia_layer(fw_store FOLDER src/framework/store)
quiltopia_layer(fw_audio FOLDER src/framework/audio USES fw_runtime)
quiltopia_layer(fw_net FOLDER src/framework/net USES fw_runtime fw_store)
quiltopia_layer(fw_headless FOLDER src/framework/headless USES fw_runtime fw_store)

quiltopia_layer(catalogue_core FOLDER src/catalogue)
quiltopia_layer(catalogue FOLDER src/catalogue/manager USES catalogue_core fw_runtime)
quiltopia_layer(services FOLDER src/services USES fw_net)
quiltopia_layer(texts FOLDER src/texts)
quiltopia_layer(records FOLDER src/records USES catalogue services fw_audio texts)
quiltopia_layer(records_rank FOLDER src/records/rank)
quiltopia_layer(ui FOLDER src/ui USES records fw_widgets texts)
quiltopia_layer(play_logic FOLDER src/play/logic USES catalogue_core records_rank)
quiltopia_layer(screens_logic FOLDER src/screens/logic USES records records_rank texts)
quiltopia_layer(lifecycle FOLDER src/lifecycle USES records)
quiltopia_layer(screens FOLDER src/screens USES ui screens_logic lifecycle)
quiltopia_layer(play_pad FOLDER src/play/pad)
quiltopia_layer(play_item_paint FOLDER src/play/item_paint USES records)
quiltopia_layer(play FOLDER src/play USES screens play_logic play_pad play_item_paint)
quiltopia_layer(quiltopia_app FOLDER src/app USES play fw_headless)

quiltopia_layer(quiltc_core FOLDER tools/quiltc USES catalogue_core fw_core play_logic)
quiltopia_layer(asset_manifest FOLDER tools/assetgen FILES manifest.h manifest.cpp)
quiltopia_layer(assetgen_lib FOLDER tools/assetgen USES asset_manifest play_logic)
quiltopia_layer(fuzz_catalogue FOLDER tools/fuzz_catalogue USES catalogue_core)

# The table as the include check reads it: one library a line, "name|folder|files|uses".
function(quiltopia_write_layers path)
  get_property(_names GLOBAL PROPERTY QUILTOPIA_LAYERS)
  set(_text "")
  foreach(_name IN LISTS _names)
    get_property(_folder GLOBAL PROPERTY QUILTOPIA_LAYER_${_name}_FOLDER)
    get_property(_files GLOBAL PROPERTY QUILTOPIA_LAYER_${_name}_FILES)
    get_property(_uses GLOBAL PROPERTY QUILTOPIA_LAYER_${_name}_USES)
    list(JOIN _files "," _files)
    list(JOIN _uses "," _uses)
    string(APPEND _text "${_name}|${_folder}|${_files}|${_uses}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${path}" CONTENT "${_text}")
endfunction()
