# Brings the emscripten preset's tree up to date (configuring it the first time), so that the
# browser edition's tests run the module of the sources under test.
# cmake -DSOURCE_DIR=... -P build_module.cmake
if(NOT EXISTS ${SOURCE_DIR}/build/emscripten/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset emscripten WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE configured)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the emscripten preset failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset emscripten WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the emscripten preset failed")
endif()
