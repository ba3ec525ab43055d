# How a folder becomes a library.

# SDL asks for _REENTRANT. Defining it everywhere keeps the precompiled headers valid for SDL's users.
add_compile_definitions(GLM_FORCE_CTOR_INIT _REENTRANT)
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(fmt::fmt Threads::Threads)

# The standard and maths headers are compiled once, for every library.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
set(PALEMOOR_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <stop_token> <string> <thread> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common_headers PRIVATE ${PALEMOOR_COMMON_HEADERS})

# Adds every folder below `root` that has a CMakeLists.txt.
function(palemoor_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# palemoor_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
#
# Makes a library of the sources in and below the current folder, leaving out main.cpp and the sub-folders that are
# libraries themselves. By custom its name is its path: src/engine/tasks is engine_tasks.
function(palemoor_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM sources main.cpp)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  # Libraries compile side by side; only the executables wait for all of them.
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  set_property(GLOBAL APPEND PROPERTY PALEMOOR_LIBRARIES ${name})
endfunction()
