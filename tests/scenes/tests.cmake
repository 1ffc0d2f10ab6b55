# check-content exits 2 on a broken file and 0 on the shipped content.
add_test(NAME check_content_shipped COMMAND ironhaul check-content)
add_test(NAME check_content_broken_exit_code
  COMMAND sh -c "$<TARGET_FILE:ironhaul> check-content ${CMAKE_SOURCE_DIR}/tests/scenes/broken/levels/wrong_types.json; test $? -eq 2")
# The broken files live next to the tests.
target_compile_definitions(test_scenes PRIVATE IRONHAUL_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
