# Each folder of src/ is one library whose include root exposes only its own
# headers: a target's root holds a single link, <folder> -> src/<folder>, so
# "lists/RecordList.h" resolves for whoever links the lists library and for
# nobody else. Including a layer one does not link fails to compile.
function(svd_layer target folder)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
