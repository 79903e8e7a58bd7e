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
