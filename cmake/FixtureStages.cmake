include_guard(GLOBAL)

# The fixture stages (tests/fixtures/stages) as maps of an overlay folder of
# the build, laid out like the content root, for kzq --overlay; they never
# ship with the content. Some are broken on purpose, so the content check
# that guards the shipped stages is off for them.
set(KZQ_FIXTURE_STAGES_DIR ${CMAKE_BINARY_DIR}/fixture_stages)
file(GLOB _fixture_stage_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/stages/Stage_*.txt)
# and the story scripts the stages' roads play on the way
file(GLOB _fixture_stage_stories CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/stages/story_*.json)
set(_fixture_stamp ${CMAKE_BINARY_DIR}/fixture_stages.stamp)
add_custom_command(OUTPUT ${_fixture_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KZQ_FIXTURE_STAGES_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KZQ_FIXTURE_STAGES_DIR}/Images
  COMMAND kzq_content_tool maps --no-check ${KZQ_FIXTURE_STAGES_DIR}/Images/ ${_fixture_stage_texts}
  COMMAND ${CMAKE_COMMAND} -E copy ${_fixture_stage_stories} ${KZQ_FIXTURE_STAGES_DIR}/Images/
  COMMAND ${CMAKE_COMMAND} -E touch ${_fixture_stamp}
  DEPENDS kzq_content_tool ${_fixture_stage_texts} ${_fixture_stage_stories}
  COMMENT "Writing the fixture stages")
add_custom_target(kzq_fixture_stages ALL DEPENDS ${_fixture_stamp})
