# The web page's build, included by the top CMakeLists.txt under Emscripten: the program as
# quorl.js and quorl.wasm, and the folder of static files (the page, its script, its font and
# the demo game) in site/.
set(QUORL_DEMO_DIR "" CACHE PATH "The built demo game's folder (the native build's games/demo)")
set(QUORL_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "The page's monospace font")
# Debian's Python, which has the font tools (a Python of one's own may not).
set(QUORL_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that cuts the font and trims the page")
set(site ${CMAKE_CURRENT_BINARY_DIR}/site)

# Built for size: the page is downloaded before the game can start. Optimised across files
# at the link too (an eighth less to download).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

add_executable(quorl_web src/web_main.cpp)
target_link_libraries(quorl_web PRIVATE quorl_driver)
set_target_properties(quorl_web PROPERTIES OUTPUT_NAME quorl RUNTIME_OUTPUT_DIRECTORY ${site})
# The game's errors are exceptions, caught only where the game ends (PlayToEnd), so only there
# are calls made catchable: everywhere else a catchable call goes through the page's script,
# which cost a quarter of the program's size and made the suspension instrument nearly every
# function. An error of a game file thrown through the others ends the game all the same
# (their locals are left to the ended instance).
set(catching ${CMAKE_CURRENT_BINARY_DIR}/catching-functions.json)
# Emscripten's own nm reads the compiler's bitcode whatever LLVM the system has.
find_program(QUORL_EMNM emnm HINTS "${EMSCRIPTEN_ROOT_PATH}")
if(NOT QUORL_EMNM)
  set(QUORL_EMNM ${CMAKE_NM})
endif()
add_custom_command(TARGET quorl_web PRE_LINK
  COMMAND ${CMAKE_COMMAND} -DNM=${QUORL_EMNM} -DLIBRARY=$<TARGET_FILE:quorl_driver> -DTO=${catching}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/catching_functions.cmake)
target_link_options(quorl_web PRIVATE
  -fexceptions -flto -sEXCEPTION_CATCHING_ALLOWED=@${catching}
  # The game's blocking reads and waits give the browser its turn. Only code that can be on
  # the stack while the game waits needs the suspension's instrumentation; asyncify-remove.json
  # names what never is (the containers, the undo levels, the word index, the description
  # file and other files, the cells and the output channel, the allocator, the C library's
  # reads and writes of files, whose only wait is fsync's).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${CMAKE_CURRENT_SOURCE_DIR}/web/asyncify-remove.json
  # One instance per game played: the page starts a fresh one for every game and restart.
  -sMODULARIZE=1 -sEXPORT_NAME=createQuorl
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The small allocator: the game's allocations are few and small.
  -sMALLOC=emmalloc
  -sEXPORTED_FUNCTIONS=_main,_free
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString)

# The page's own files; a module of the page is listed here and in index.html.
set(page_files index.html quorl-page.js quorl-page.css zip-reader.js reading-stream.js
    reading-view.js input-line.js themes.js quorl-release.js map-panel.js map-panel.css
    word-suggestions.js word-suggestions.css autosave.js)
set(site_outputs)
# Copied without their comments and indentation, which only their readers need.
set(trim_page ${CMAKE_CURRENT_SOURCE_DIR}/scripts/trim-page.py)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${QUORL_PYTHON} ${trim_page} ${CMAKE_CURRENT_SOURCE_DIR}/web/${file} ${site}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${file} ${trim_page})
  list(APPEND site_outputs ${site}/${file})
endforeach()
# The font cut to the 256 glyphs the page draws, as WOFF2: a twentieth of the whole font.
set(glyph_table ${CMAKE_CURRENT_SOURCE_DIR}/src/text/cp437.cpp)
set(cut_font ${CMAKE_CURRENT_SOURCE_DIR}/scripts/cut-font.py)
add_custom_command(OUTPUT ${site}/font/quorl-mono.woff2
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/font
  COMMAND ${QUORL_PYTHON} ${cut_font} ${QUORL_FONT} ${glyph_table} ${site}/font/quorl-mono.woff2
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright
          ${site}/font/LICENSE.txt
  DEPENDS ${QUORL_FONT} ${glyph_table} ${cut_font})
list(APPEND site_outputs ${site}/font/quorl-mono.woff2)
# The game's own files only: a saved game or printer copy that playing left in the built
# folder is the player's, not the page's.
set(copy_game ${CMAKE_CURRENT_SOURCE_DIR}/cmake/copy_game_files.cmake)
add_custom_command(OUTPUT ${site}/demo/.copied
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}/demo
  COMMAND ${CMAKE_COMMAND} -DFROM=${QUORL_DEMO_DIR} -DTO=${site}/demo -P ${copy_game}
  COMMAND ${CMAKE_COMMAND} -E touch ${site}/demo/.copied
  DEPENDS ${QUORL_DEMO_DIR}/.built ${copy_game})
list(APPEND site_outputs ${site}/demo/.copied)
add_custom_target(site ALL DEPENDS ${site_outputs})
set_property(TARGET quorl_web APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/web/asyncify-remove.json
             ${CMAKE_CURRENT_SOURCE_DIR}/cmake/catching_functions.cmake)
