# One interface target carries the sanitizer flags (empty unless SANITIZE is on); the warnings
# target passes it on, so every target that takes the warnings is built the same way.
add_library(project_sanitizers INTERFACE)
if(SANITIZE)
  target_compile_options(project_sanitizers INTERFACE -fsanitize=address,undefined
                                                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
target_link_libraries(project_warnings INTERFACE project_sanitizers)
