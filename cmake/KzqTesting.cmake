include(GoogleTest)
find_package(GTest REQUIRED)

# What the gcc release run (scripts/test --gcc-release) builds: kzq with its
# content, and the test programs of every test labelled e2e or pack.
add_custom_target(release_tests)
add_dependencies(release_tests kzq)

include(${CMAKE_CURRENT_LIST_DIR}/FixtureStages.cmake)
add_dependencies(release_tests kzq_fixture_stages)

# The order of the shuffled run of every test executable (cmake/KzqTestCases.cmake);
# another seed tries another order.
set(KZQ_TEST_SHUFFLE_SEED 7 CACHE STRING "gtest_random_seed of the shuffled run of each test executable")

# kzq_test_executable(<name>
#     FOLDERS  <src folders whose real classes the tests link>
#     DOUBLES  <class names: tests/support/doubles/<Class>.cpp stand in for them>
#     SOURCES  <test sources>
#     LABELS   <ctest labels: unit, scene, e2e>)
# One executable per tests/ folder, so a folder's doubles never meet the real
# classes they stand in for.
function(kzq_test_executable name)
  cmake_parse_arguments(T "" "" "FOLDERS;DOUBLES;SOURCES;LABELS" ${ARGN})
  set(_objs)
  foreach(f ${T_FOLDERS})
    if(TARGET kzq_${f})
      list(APPEND _objs $<TARGET_OBJECTS:kzq_${f}>)
    endif()
  endforeach()
  set(_doubles)
  foreach(d ${T_DOUBLES})
    list(APPEND _doubles ${CMAKE_SOURCE_DIR}/tests/support/doubles/${d}.cpp)
  endforeach()
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(${name} ${T_SOURCES} ${_objs} ${_doubles} ${_support})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KZQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KZQ_TEST_CONTENT_DIR="${KZQ_CONTENT_DIR}"
    KZQ_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    KZQ_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE kzq_platform GTest::gtest GTest::gtest_main GTest::gmock)
  add_dependencies(${name} kzq_content)
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if("e2e" IN_LIST T_LABELS OR "pack" IN_LIST T_LABELS)
    add_dependencies(release_tests ${name})
  endif()
  # A parameterised case keeps gtest's own name: a value in the name may be
  # cut short with an open "[", which breaks the list of names.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES)
  # The cases' labels and environment, and the shuffled run of the whole
  # executable: set by a script ctest reads after the discovered cases.
  set(_props_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(GENERATE OUTPUT ${_props_file} CONTENT
    "set(KZQ_T_NAME ${name})
set(KZQ_T_EXE \"$<TARGET_FILE:${name}>\")
set(KZQ_T_LABELS \"${T_LABELS}\")
set(KZQ_T_ENV \"SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy\")
set(KZQ_T_SEED ${KZQ_TEST_SHUFFLE_SEED})
set(KZQ_T_DIR \"${CMAKE_BINARY_DIR}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/KzqTestCases.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_props_file})
endfunction()

# kzq_e2e_script(<name> <script file> [extra kzq flags...])
# Runs the real program headless on an input script.
function(kzq_e2e_script name script)
  add_test(NAME e2e_${name}
    COMMAND kzq --headless --content ${KZQ_CONTENT_DIR} --data ${CMAKE_BINARY_DIR}/e2e_data/${name} --script ${script} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e_${name} PROPERTIES LABELS e2e ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
