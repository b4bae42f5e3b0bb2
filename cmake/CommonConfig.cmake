# Compiler settings shared by every target of the project.
add_library(gorvane_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(gorvane_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endif()
