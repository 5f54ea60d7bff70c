# Configures scratch projects that glob their sources the way the build does: a folder with
# sources is read, a missing or empty one stops the configuration with its name.
#   cmake -DSOURCES_CMAKE=cmake/sources.cmake -DWORK=DIR -P source_folders_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src/full/inner ${WORK}/src/empty/inner)
file(WRITE ${WORK}/src/full/a.cpp "")
file(WRITE ${WORK}/src/full/inner/b.cpp "")
file(WRITE ${WORK}/src/empty/inner/notes.md "")

function(run_case dirs expect_ok expect_text)
  file(WRITE ${WORK}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(source_folders LANGUAGES NONE)\n"
    "include(${SOURCES_CMAKE})\n"
    "hv_glob_sources(found ${dirs})\n"
    "list(LENGTH found count)\n"
    "message(STATUS \"found \${count}\")\n")
  file(REMOVE_RECURSE ${WORK}/build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "${dirs}: expected to configure, failed:\n${output}")
  endif()
  if(NOT expect_ok AND result EQUAL 0)
    message(FATAL_ERROR "${dirs}: expected an error, configured:\n${output}")
  endif()
  string(REPLACE "\n  " " " output "${output}")  # cmake wraps its messages
  string(FIND "${output}" "${expect_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${dirs}: expected \"${expect_text}\" in:\n${output}")
  endif()
endfunction()

run_case("src/full" TRUE "found 2")
run_case("src/full src/missing" FALSE
         "source folder src/missing is listed in the build but does not exist")
run_case("src/empty src/full" FALSE
         "source folder src/empty is listed in the build but holds no .cpp file")
file(REMOVE_RECURSE ${WORK})
message(STATUS "source folder checks passed")
