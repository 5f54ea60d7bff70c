# The browser build (Emscripten): the libraries it cannot find as packages come from the
# machine's own headers through a folder holding only them, since the whole of /usr/include
# would hide the toolchain's C library.
set(HV_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${HV_WEB_INCLUDE})
foreach(library nlohmann stb utf8cpp)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run ./run setup")
  endif()
  file(CREATE_LINK /usr/include/${library} ${HV_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()
add_library(nlohmann_json_web INTERFACE)
target_include_directories(nlohmann_json_web SYSTEM INTERFACE ${HV_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_web)
add_library(utf8cpp INTERFACE)
target_include_directories(utf8cpp SYSTEM INTERFACE ${HV_WEB_INCLUDE})

include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
# Coroutines hand over to each other by tail calls; the experimental names warn on LLVM 14.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
