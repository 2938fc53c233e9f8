# Run at build time (cmake -P): writes svd-tool's completion scripts, as
# `svd-tool completion SHELL` prints them, into OUTPUT_DIR.
# Expects SVD_TOOL and OUTPUT_DIR.
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(shell_and_file IN ITEMS "bash=svd-tool.bash" "zsh=_svd-tool" "fish=svd-tool.fish")
  string(REPLACE "=" ";" pair "${shell_and_file}")
  list(GET pair 0 shell)
  list(GET pair 1 name)
  execute_process(COMMAND "${SVD_TOOL}" completion ${shell}
                  OUTPUT_FILE "${OUTPUT_DIR}/${name}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "svd-tool completion ${shell} failed: ${status}")
  endif()
endforeach()
