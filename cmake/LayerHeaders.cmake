# Each layer shows its headers to the targets that link it and to no other: a target
# reaches "engine/position.h" only through the include directory that linking loa_engine
# gives it, a folder that holds nothing but a link to engine/. Including a header of a
# layer that is not linked fails to compile, so the layers cannot be crossed by accident.
function(loa_layer_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/layer-headers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
