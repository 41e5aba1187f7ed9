# The web page's build, included by the top CMakeLists.txt under Emscripten: the program as
# quorl.js and quorl.wasm, and the folder of static files (the page, its script, its font and
# the demo game) in site/.
set(QUORL_DEMO_DIR "" CACHE PATH "The built demo game's folder (the native build's games/demo)")
set(QUORL_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "The page's monospace font")
set(site ${CMAKE_CURRENT_BINARY_DIR}/site)

add_executable(quorl_web src/web_main.cpp)
target_link_libraries(quorl_web PRIVATE quorl_driver)
set_target_properties(quorl_web PROPERTIES OUTPUT_NAME quorl RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(quorl_web PRIVATE
  -fexceptions
  # The game's blocking reads and waits give the browser its turn.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  # One instance per game played: the page starts a fresh one for every game and restart.
  -sMODULARIZE=1 -sEXPORT_NAME=createQuorl
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)

set(page_files index.html quorl-page.js quorl-page.css zip-reader.js autosave.js)
set(site_outputs)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/${file} ${site}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${file})
  list(APPEND site_outputs ${site}/${file})
endforeach()
add_custom_command(OUTPUT ${site}/font/quorl-mono.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${QUORL_FONT} ${site}/font/quorl-mono.ttf
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright
          ${site}/font/LICENSE.txt
  DEPENDS ${QUORL_FONT})
list(APPEND site_outputs ${site}/font/quorl-mono.ttf)
# The whole folder: "$" in DEMO.D$$ does not survive a list of names through make.
add_custom_command(OUTPUT ${site}/demo/.copied
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUORL_DEMO_DIR} ${site}/demo
  COMMAND ${CMAKE_COMMAND} -E rm -f ${site}/demo/.built
  COMMAND ${CMAKE_COMMAND} -E touch ${site}/demo/.copied
  DEPENDS ${QUORL_DEMO_DIR}/.built)
list(APPEND site_outputs ${site}/demo/.copied)
add_custom_target(site ALL DEPENDS ${site_outputs})
