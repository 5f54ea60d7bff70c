# Each folder's sources are picked up by glob so that parallel work on separate folders
# never touches a shared list. A listed folder that is missing or holds no source is an error:
# a mistyped or moved folder would otherwise build an empty library and link nothing of it.
function(hv_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}")
      message(FATAL_ERROR "source folder ${dir} is listed in the build but does not exist")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    # A game's kind/ folder reads the bundle and builds scenes: it belongs to the authoring
    # library, not to the logic beside it.
    if(NOT dir MATCHES "/kind$")
      list(FILTER found EXCLUDE REGEX "/src/games/[^/]+/kind/")
    endif()
    if(NOT found)
      message(FATAL_ERROR "source folder ${dir} is listed in the build but holds no .cpp file")
    endif()
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of the folders' sources.
function(hv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  hv_glob_sources(srcs ${ARG_DIRS})
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
