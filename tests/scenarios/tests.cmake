# End-to-end scenarios: the game played through its input devices, headless.
# Level 1 on a fresh save (seeded with the 300 the level 1 tutorial gives), then level 2 with that save.
set(SCENARIO_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level1_to_level2)
add_test(NAME scenario_fresh_save
  COMMAND sh -c "rm -rf '${SCENARIO_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${SCENARIO_SAVE}' set PlayerMoney 300")
set_tests_properties(scenario_fresh_save PROPERTIES FIXTURES_SETUP scenario_save)
add_test(NAME scenario_level1_buy_wagon_and_win
  COMMAND ironhaul sim --save-dir ${SCENARIO_SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/level1_buy_wagon.scn)
set_tests_properties(scenario_level1_buy_wagon_and_win PROPERTIES FIXTURES_REQUIRED scenario_save
  FIXTURES_SETUP scenario_level2_save)
add_test(NAME scenario_level2_keeps_the_carriage
  COMMAND ironhaul sim --save-dir ${SCENARIO_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/level2_carriage_kept.scn)
set_tests_properties(scenario_level2_keeps_the_carriage PROPERTIES FIXTURES_REQUIRED "scenario_save;scenario_level2_save"
  DEPENDS scenario_level1_buy_wagon_and_win)
