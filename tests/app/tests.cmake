add_test(NAME prefs_cli COMMAND ${CMAKE_SOURCE_DIR}/tests/app/prefs_cli.sh $<TARGET_FILE:ironhaul>)
