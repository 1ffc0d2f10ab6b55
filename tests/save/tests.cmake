# A crash at any write point of the save leaves all of a commit or none of it.
add_test(NAME save_kill_at_every_write
  COMMAND ${CMAKE_SOURCE_DIR}/tests/save/kill_at_every_write.sh $<TARGET_FILE:ironhaul>
  ${CMAKE_SOURCE_DIR}/tests/scenarios/level1_buy_wagon.scn)
