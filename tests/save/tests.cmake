# A crash at any write point of the save leaves all of a commit or none of it (100: level 1's reward).
add_test(NAME save_kill_at_every_write
  COMMAND ${CMAKE_SOURCE_DIR}/tests/save/kill_at_every_write.sh $<TARGET_FILE:ironhaul>
  ${CMAKE_SOURCE_DIR}/tests/scenarios/tutorial_level1.scn 100)
