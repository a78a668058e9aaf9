# One warning policy for every target of the project.
add_library(arena_warnings INTERFACE)
target_compile_options(arena_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12 ships <coroutine> for clang 14 only with this flag set.
  target_compile_options(arena_warnings INTERFACE -Wno-unused-private-field)
endif()
