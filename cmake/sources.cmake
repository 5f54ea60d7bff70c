# Each folder's sources are picked up by glob so that parallel work on separate folders
# never touches a shared list.
function(hv_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    # A game's kind/ folder reads the bundle and builds scenes: it belongs to the authoring
    # library, not to the logic beside it.
    if(NOT dir MATCHES "/kind$")
      list(FILTER found EXCLUDE REGEX "/src/games/[^/]+/kind/")
    endif()
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of the folders' sources; an interface library while a folder is still empty.
function(hv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  hv_glob_sources(srcs ${ARG_DIRS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
