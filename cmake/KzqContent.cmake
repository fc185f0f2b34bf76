# The content pack the game reads at run time lives in <build>/content:
# the committed text files of content/Images are copied there, and the
# art generator (tools/) writes its sheets, pictures and sounds beside them.
set(KZQ_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
file(GLOB_RECURSE KZQ_CONTENT_TEXT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Images/*)
set(_stamp ${CMAKE_BINARY_DIR}/content_text.stamp)
add_custom_command(OUTPUT ${_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KZQ_CONTENT_DIR}/Images
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content/Images ${KZQ_CONTENT_DIR}/Images
  COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
  DEPENDS ${KZQ_CONTENT_TEXT}
  COMMENT "Copying text content")
add_custom_target(kzq_content ALL DEPENDS ${_stamp})

# The placeholder art: tools/artgen writes it into the content folder.
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/artgen ${CMAKE_BINARY_DIR}/tools/artgen)
