# Compiles a file that includes HEADER with the include directories SETTINGS
# lists; prints "compiled" or the compiler's message.
include("${SETTINGS}")
# The compiler searches its own directories anyway; given again with -I they
# would come before its C++ headers.
list(REMOVE_ITEM INCLUDE_DIRS ${IMPLICIT_DIRS})
list(TRANSFORM INCLUDE_DIRS PREPEND "-I")
file(WRITE "${CASE}" "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${INCLUDE_DIRS} "${CASE}"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message("compiled")
else()
  message("${errors}")
endif()
