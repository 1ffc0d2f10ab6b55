add_test(NAME sim_progression COMMAND ${CMAKE_SOURCE_DIR}/tests/level/sim_progression.sh $<TARGET_FILE:ironhaul>)
