# Compiler settings shared by every target of the project.
add_library(gorvane_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(gorvane_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endif()

# ccache, when the machine has it, makes rebuilds after a checkout cheap.
find_program(GORVANE_CCACHE ccache)
if(GORVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${GORVANE_CCACHE})
endif()

# Address and undefined-behaviour sanitizers on every target (core tests in CI).
option(GORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(GORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Tests compile fastest unoptimised and without debug information; the code
# they test keeps the build type's flags.
add_library(gorvane_test_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(gorvane_test_options INTERFACE -O0 -g0)
endif()

# The program's version, for --version, in a header of its own so that a new
# version recompiles only what shows it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/gorvane_version.h.in ${PROJECT_BINARY_DIR}/generated/gorvane_version.h @ONLY)
add_library(gorvane_version INTERFACE)
target_include_directories(gorvane_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
