# One layer of the program: a static library whose headers the other code reaches as
# "<folder>/<name>.h". The source root is on no include path; instead each layer's folder is
# reached through a link of its own in the build tree (build/<preset>/layers/<layer>/<folder>),
# which a library puts on its PUBLIC include path. So a file can include only the headers of
# its own layer and of the layers its target links: an include that reaches up a layer, or
# across to one the target does not link (the framework to a dialog, the plan to Qt), fails
# to compile, naming the header it cannot find.
#
# The layers are compiled position-independent, so that the calculator's painting library
# (cli/) can link them as the programs do; without semantic interposition, which no layer
# relies on, the compiler inlines and calls as directly as in a program of its own.
#
#   kelmora_layer(<target> <folder> <source>...)
#
# <folder> is relative to the project's source root ("engine", "ui/framework"); the sources
# are relative to the calling CMakeLists.txt, as add_library takes them.
function(kelmora_layer target folder)
  add_library(${target} STATIC ${ARGN})
  string(MAKE_C_IDENTIFIER ${folder} layer)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PRIVATE kelmora_options)
  if(NOT EMSCRIPTEN)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
endfunction()
