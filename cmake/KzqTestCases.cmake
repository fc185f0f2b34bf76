# Read by ctest with the tests of one test executable, once its cases are
# discovered (kzq_test_executable in KzqTesting.cmake sets the KZQ_T_
# variables and the discovery ${KZQ_T_NAME}_TESTS).

# The discovery script hands a property one word, which would split a list of
# labels or of environment settings: both are set on the cases here.
foreach(_t IN LISTS ${KZQ_T_NAME}_TESTS)
  set_tests_properties("${_t}" PROPERTIES LABELS "${KZQ_T_LABELS}" ENVIRONMENT "${KZQ_T_ENV}")
endforeach()

# Beside one case a process, the whole executable once in one process, in a
# shuffled order of a fixed seed: a case that leans on what another left
# behind fails here. It waits for the single cases, which write the same files.
# An executable of one case has run whole already.
list(LENGTH ${KZQ_T_NAME}_TESTS _cases)
if(_cases GREATER 1)
  add_test(${KZQ_T_NAME}.shuffled "${KZQ_T_EXE}" --gtest_shuffle --gtest_random_seed=${KZQ_T_SEED})
  set_tests_properties(${KZQ_T_NAME}.shuffled PROPERTIES LABELS "${KZQ_T_LABELS}" ENVIRONMENT "${KZQ_T_ENV}"
    WORKING_DIRECTORY "${KZQ_T_DIR}" DEPENDS "${${KZQ_T_NAME}_TESTS}")
endif()
