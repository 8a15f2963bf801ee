# Warnings and sanitizers, set once: every target links corvamap_options.
add_library(corvamap_options INTERFACE)
target_compile_options(corvamap_options INTERFACE -Wall -Wextra -Werror
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor
  -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
# GCC 12 reports false -Wrestrict overlaps inside std::string at -O3.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(corvamap_options INTERFACE -Wno-restrict)
endif()

if(CORVAMAP_SANITIZE)
  target_compile_options(corvamap_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(corvamap_options INTERFACE -fsanitize=address,undefined)
endif()

if(CORVAMAP_SANITIZE_THREAD)
  if(CORVAMAP_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer")
  endif()
  target_compile_options(corvamap_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  # Lets the window tell ThreadSanitizer of orderings made inside Qt.
  target_compile_definitions(corvamap_options INTERFACE CORVAMAP_THREAD_SANITIZER)
  target_link_options(corvamap_options INTERFACE -fsanitize=thread)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
