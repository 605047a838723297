# Project-wide warning and sanitizer flags, applied through an interface target so third-party
# code found on the system is never compiled with -Werror.
add_library(ferrowisp_warnings INTERFACE)
target_compile_options(ferrowisp_warnings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)

set(FERROWISP_SANITIZE "" CACHE STRING "Sanitizers to enable, e.g. address,undefined")
if(FERROWISP_SANITIZE)
  add_compile_options(-fsanitize=${FERROWISP_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${FERROWISP_SANITIZE})
endif()
