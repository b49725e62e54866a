# Headers that nearly every file parses; parsing them once per target instead
# of once per file halves a clean build.
set(ZV_PRECOMPILED_HEADERS
  <nlohmann/json.hpp> <spdlog/spdlog.h> <filesystem> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <vector>)

# Sources that only the desktop has: they call librsvg, cairo or the desktop's
# launchers. Their web counterparts live in folders named web/, which only the
# web build compiles.
set(ZV_DESKTOP_ONLY_SOURCES
  engine/render/svg_raster.cpp engine/render/png_file.cpp engine/platform/launch.cpp
  services/share_png.cpp sdk/notifications/desktop_notification.cpp app/window_loop.cpp)

# The platform's share of `sources`: web/ folders on the web, the desktop-only
# files elsewhere.
function(zv_platform_sources out)
  set(sources ${ARGN})
  if(EMSCRIPTEN)
    foreach(file IN LISTS ZV_DESKTOP_ONLY_SOURCES)
      list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${file}")
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*$")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library made of every .cpp under the given folders, so that adding a file
# needs no edit here. With no sources yet it is an interface library.
function(zv_glob_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  zv_platform_sources(sources ${sources})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_precompile_headers(${name} PRIVATE ${ZV_PRECOMPILED_HEADERS})
    set(${name}_SCOPE PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    set(${name}_SCOPE INTERFACE PARENT_SCOPE)
  endif()
endfunction()

# One test executable per file under tests/unit, so that one file's breakage
# never hides the others' results.
function(zv_unit_tests dir)
  file(GLOB tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  foreach(src IN LISTS tests)
    get_filename_component(stem "${src}" NAME_WE)
    add_executable(${stem} "${src}")
    target_link_libraries(${stem} PRIVATE zv_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
    target_precompile_headers(${stem} REUSE_FROM zv_testsupport)
    gtest_discover_tests(${stem} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZV_ASSETS=${ZV_ASSETS_DIR};SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
  endforeach()
endfunction()
