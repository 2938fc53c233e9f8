# Compiles a file that includes HEADER, with FLAGS; prints "compiled" or the
# compiler's message.
file(WRITE "${CASE}" "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${FLAGS} "${CASE}"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message("compiled")
else()
  message("${errors}")
endif()
