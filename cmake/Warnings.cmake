# Compile options shared by every target of ours (not by third-party code).
add_library(corvanta_options INTERFACE)
target_compile_options(corvanta_options INTERFACE -Wall -Wextra -Wpedantic)
if(CORVANTA_WERROR)
  target_compile_options(corvanta_options INTERFACE -Werror)
endif()
if(CORVANTA_SANITIZE)
  target_compile_options(corvanta_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(corvanta_options INTERFACE -fsanitize=address,undefined)
endif()
# GCC 12 at -O3 reports string concatenations ("text" + std::to_string(n)) as overlapping copies
# of impossible sizes: a known false positive of that compiler's -Wrestrict, off for it alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(corvanta_options INTERFACE -Wno-restrict)
endif()
