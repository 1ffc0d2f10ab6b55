# The folder graph of src/ points down only (tools/folder_graph.py); the two fixtures show that the
# check does fail on a pair including each other and on an include pointing up.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layout.folder_graph COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/folder_graph.py ${CMAKE_SOURCE_DIR}/src)
set(expected_both_ways "'core' and 'save' include each other")
set(expected_upward "'platform' \\(platform\\) includes 'core' \\(runtime\\), which sits above it")
foreach(fixture both_ways upward)
  add_test(NAME layout.folder_graph_rejects_${fixture}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/folder_graph.py ${CMAKE_SOURCE_DIR}/tests/layout/fixtures/${fixture}/src)
  set_tests_properties(layout.folder_graph_rejects_${fixture} PROPERTIES PASS_REGULAR_EXPRESSION "${expected_${fixture}}")
endforeach()
