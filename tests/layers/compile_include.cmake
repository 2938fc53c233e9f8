# Compiles a file that includes HEADER, with FLAGS; prints "compiled" or the
# compiler's message.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/layer_case.cpp" "#include \"${HEADER}\"\n")
string(REPLACE ";" " " shown "${FLAGS}")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${FLAGS} "${CMAKE_CURRENT_BINARY_DIR}/layer_case.cpp"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message("compiled")
else()
  message("${errors}")
endif()
