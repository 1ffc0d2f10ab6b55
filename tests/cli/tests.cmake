# The entry script's subcommands keep their stdout to their own output.
add_test(NAME cli.bench_json_stdout
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cli/bench_json_stdout.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
