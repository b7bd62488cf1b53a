# SPDX-License-Identifier: GPL-3.0-or-later
# pj_web_page(<target> <folder>): links <target> as a page's program,
# pebblejar.js and pebblejar.wasm in <folder>, with the resources packed beside
# them (pebblejar.data: the resources mounted at /Resources, the translations'
# catalogues at /locale, where the program looks for them). scripts/web.sh
# touches the pack's stamp beside the resources when they change and adds the
# page, manifest and service worker around the program.
function(pj_web_page target folder)
  set(stamp ${PEBBLEJAR_WEB_RESOURCES}/../pack.stamp)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME pebblejar RUNTIME_OUTPUT_DIRECTORY ${folder}
                        LINK_DEPENDS "${stamp};${PROJECT_SOURCE_DIR}/src/engine/web/engine_web.js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0
    # The page starts the program once its fonts have loaded.
    -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency
    "--preload-file=${PEBBLEJAR_WEB_RESOURCES}@/Resources"
    "--preload-file=${PEBBLEJAR_WEB_RESOURCES}/../locale@/locale"
    # Every language's captions, but only the English title: the other titles
    # (menu_title-de …, every code but "en") would take the first load past 8 MB.
    "--exclude-file=*/menu_title-?[!n]*")
endfunction()
