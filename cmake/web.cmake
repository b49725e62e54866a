# The web build's libraries, from build/web-deps/prefix (scripts/web-deps.sh),
# under the same target names the desktop build finds on the system, so that
# the engine links them the same way on both.
set(ZV_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where web-deps.sh installed")
if(NOT EXISTS "${ZV_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${ZV_WEB_PREFIX}: run scripts/web-deps.sh first")
endif()

function(zv_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${ZV_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set(includes "${ZV_WEB_PREFIX}/include")
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes "${ZV_WEB_PREFIX}/include/${dir}")
  endforeach()
  # Marked as system headers, so that -Werror judges only our own code.
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

# SDL_ttf and SDL_mixer come before SDL, and FreeType after SDL_ttf, as a
# static link needs them.
zv_web_library(PkgConfig::SDL2 LIBS SDL2_ttf SDL2_mixer SDL2 freetype INCLUDES SDL2)
# librsvg has no web build: the browser rasterises pictures (engine/render/web).
zv_web_library(PkgConfig::RSVG)
zv_web_library(PkgConfig::SQLITE LIBS sqlite3)
zv_web_library(ZLIB::ZLIB LIBS z)
zv_web_library(box2d::box2d LIBS box2d)
zv_web_library(pugixml::pugixml LIBS pugixml)
zv_web_library(nlohmann_json::nlohmann_json)
zv_web_library(fmt::fmt DEFINES FMT_HEADER_ONLY)
zv_web_library(spdlog::spdlog)
zv_web_library(CLI11::CLI11)

# The engine reads its data files with a parser that reports damage by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its clang 14 takes C++20 coroutines only through <experimental/coroutine>
# (engine/time/coroutine.hpp), and says so on every co_await.
add_compile_options(-Wno-deprecated-experimental-coroutine)
