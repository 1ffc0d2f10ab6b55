# The level tutorials, followed through the arrow and the hand only (the scripts name no zone or button).
set(TUTORIAL_SAVES ${CMAKE_BINARY_DIR}/scenario_saves/tutorial)
add_test(NAME scenario_tutorial_walk_away
  COMMAND sh -c "rm -rf '${TUTORIAL_SAVES}/walk_away' && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/walk_away' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_walk_away.scn'")
add_test(NAME scenario_tutorial_restarts_with_the_same_money
  COMMAND sh -c "rm -rf '${TUTORIAL_SAVES}/restart' \
    && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/restart' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_restart_first.scn' \
    && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/restart' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_restart_again.scn'")
# Level 3 runs none; nor does level 1's scene replayed by a save whose level number is 3.
foreach(scene 1 3)
  add_test(NAME scenario_tutorial_none_level_number_3_scene_${scene}
    COMMAND sh -c "rm -rf '${TUTORIAL_SAVES}/none_${scene}' \
      && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${TUTORIAL_SAVES}/none_${scene}' set TotalFinishedScenes 3 \
      && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/none_${scene}' --scene ${scene} --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_none.scn'")
endforeach()
# Level 2's tutorial runs on the save the level 1 tutorial won (after the carriage check there).
add_test(NAME scenario_tutorial_level2_and_win
  COMMAND ironhaul sim --save-dir ${SCENARIO_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/tutorial_level2.scn)
set_tests_properties(scenario_tutorial_level2_and_win PROPERTIES FIXTURES_REQUIRED "scenario_save;scenario_level2_save"
  DEPENDS "scenario_tutorial_level1_and_win;scenario_level2_keeps_the_carriage")
# The gift comes once per save: level 1 won and closed on the win screen comes back without it.
add_test(NAME scenario_tutorial_gift_once_per_save
  COMMAND sh -c "rm -rf '${TUTORIAL_SAVES}/gift' \
    && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/gift' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_gift_win.scn' \
    && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${TUTORIAL_SAVES}/gift' set PlayerMoney 7 >/dev/null \
    && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/gift' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_gift_again.scn'")
# Spending on everything else first cannot lock a tutorial: its steps pay what they then lack.
add_test(NAME scenario_tutorial_level1_others_first
  COMMAND sh -c "rm -rf '${TUTORIAL_SAVES}/others1' && '$<TARGET_FILE:ironhaul>' sim --save-dir '${TUTORIAL_SAVES}/others1' --script '${CMAKE_CURRENT_LIST_DIR}/tutorial_level1_others_first.scn'")
seeded_scenario(scenario_tutorial_level2_others_first tutorial_others2 tutorial_level2_others_first.scn
  LEVEL 2 SCENE 2 PREFS CurrentScene=2 Wagon_Bought_Wagon_2=1)
