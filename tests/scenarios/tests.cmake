# End-to-end scenarios: the game played through its input devices, headless.
# Level 1 on a truly fresh save, following the tutorial's arrow and hand, then level 2 on that save.
set(SCENARIO_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level1_to_level2)
add_test(NAME scenario_fresh_save COMMAND ${CMAKE_COMMAND} -E rm -rf ${SCENARIO_SAVE})
set_tests_properties(scenario_fresh_save PROPERTIES FIXTURES_SETUP scenario_save)
add_test(NAME scenario_tutorial_level1_and_win
  COMMAND ironhaul sim --save-dir ${SCENARIO_SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/tutorial_level1.scn)
set_tests_properties(scenario_tutorial_level1_and_win PROPERTIES FIXTURES_REQUIRED scenario_save
  FIXTURES_SETUP scenario_level2_save)
add_test(NAME scenario_level2_keeps_the_carriage
  COMMAND ironhaul sim --save-dir ${SCENARIO_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/level2_carriage_kept.scn)
set_tests_properties(scenario_level2_keeps_the_carriage PROPERTIES FIXTURES_REQUIRED "scenario_save;scenario_level2_save"
  DEPENDS scenario_tutorial_level1_and_win)

# The sim options on their own: the object list of a level, and --until with and without the event.
add_test(NAME sim_list_objects COMMAND ironhaul sim --scene 1 --frames 0 --list-objects)
set_tests_properties(sim_list_objects PROPERTIES
  PASS_REGULAR_EXPRESSION "Station/PurchaseZones/Wagon_2/Button  \\(inactive\\)")
add_test(NAME sim_until_upgrade COMMAND ironhaul sim --save-dir ${CMAKE_BINARY_DIR}/scenario_saves/until --scene 1
  --until phase_start:Upgrade --seconds 20)
add_test(NAME sim_until_times_out COMMAND ironhaul sim --save-dir ${CMAKE_BINARY_DIR}/scenario_saves/until_timeout --scene 1
  --until level_end --seconds 3)
set_tests_properties(sim_until_times_out PROPERTIES WILL_FAIL TRUE)

# Purchases that unlock one another during one upgrade phase (level 3, 2000 money).
set(UNLOCK_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level3_unlock)
add_test(NAME scenario_level3_save
  COMMAND sh -c "rm -rf '${UNLOCK_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${UNLOCK_SAVE}' set PlayerMoney 2000")
set_tests_properties(scenario_level3_save PROPERTIES FIXTURES_SETUP scenario_level3)
add_test(NAME scenario_level3_purchases_unlock
  COMMAND ironhaul sim --save-dir ${UNLOCK_SAVE} --scene 3 --script ${CMAKE_CURRENT_LIST_DIR}/level3_purchases_unlock.scn)
set_tests_properties(scenario_level3_purchases_unlock PROPERTIES FIXTURES_REQUIRED scenario_level3)

# The fight: a Gatling bought in the locomotive's container, manned and fired on level 1, kills
# zombies for money and stays installed in level 2.
set(GATLING_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level1_gatling)
add_test(NAME scenario_gatling_save
  COMMAND sh -c "rm -rf '${GATLING_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${GATLING_SAVE}' set PlayerMoney 300")
set_tests_properties(scenario_gatling_save PROPERTIES FIXTURES_SETUP scenario_gatling)
add_test(NAME scenario_level1_gatling_defence
  COMMAND ironhaul sim --save-dir ${GATLING_SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/level1_gatling_defence.scn)
set_tests_properties(scenario_level1_gatling_defence PROPERTIES FIXTURES_REQUIRED scenario_gatling)

# A Gatling left unmanned on level 1 is wrecked by the boarders: empty in level 2, and for sale again.
set(WRECK_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level1_turret_destroyed)
add_test(NAME scenario_wreck_save
  COMMAND sh -c "rm -rf '${WRECK_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${WRECK_SAVE}' set PlayerMoney 300")
set_tests_properties(scenario_wreck_save PROPERTIES FIXTURES_SETUP scenario_wreck)
add_test(NAME scenario_level1_turret_destroyed
  COMMAND ironhaul sim --save-dir ${WRECK_SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/level1_turret_destroyed.scn)
set_tests_properties(scenario_level1_turret_destroyed PROPERTIES FIXTURES_REQUIRED scenario_wreck)

# The Tesla on level 3 (3000 money, level number 3, so the Tesla is for sale) kills a crowd.
set(TESLA_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level3_tesla)
add_test(NAME scenario_tesla_save
  COMMAND sh -c "rm -rf '${TESLA_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${TESLA_SAVE}' set PlayerMoney 3000 && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${TESLA_SAVE}' set TotalFinishedScenes 3")
set_tests_properties(scenario_tesla_save PROPERTIES FIXTURES_SETUP scenario_tesla)
add_test(NAME scenario_level3_tesla_kills
  COMMAND ironhaul sim --save-dir ${TESLA_SAVE} --scene 3 --script ${CMAKE_CURRENT_LIST_DIR}/level3_tesla_kills.scn)
set_tests_properties(scenario_level3_tesla_kills PROPERTIES FIXTURES_REQUIRED scenario_tesla)

# `play` without a display: the narrated headless demo wins level 1 on a scratch save.
add_test(NAME play_headless_demo COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY '$<TARGET_FILE:ironhaul>' play")
set_tests_properties(play_headless_demo PROPERTIES PASS_REGULAR_EXPRESSION "level end: win")

# Crew: two soldiers hired on level 2 fight the drive and are kept for level 3, where buying the
# second carriage redistributes them; a mechanic mans the Gatling bought on level 2.
set(CREW_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/crew)
add_test(NAME scenario_crew_save
  COMMAND sh -c "rm -rf '${CREW_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${CREW_SAVE}' set PlayerMoney 600")
set_tests_properties(scenario_crew_save PROPERTIES FIXTURES_SETUP scenario_crew)
add_test(NAME scenario_level2_hire_soldiers
  COMMAND ironhaul sim --save-dir ${CREW_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/level2_hire_soldiers.scn)
set_tests_properties(scenario_level2_hire_soldiers PROPERTIES FIXTURES_REQUIRED scenario_crew FIXTURES_SETUP scenario_crew_level3)
add_test(NAME scenario_level3_soldiers_kept
  COMMAND ironhaul sim --save-dir ${CREW_SAVE} --scene 3 --script ${CMAKE_CURRENT_LIST_DIR}/level3_soldiers_kept.scn)
set_tests_properties(scenario_level3_soldiers_kept PROPERTIES FIXTURES_REQUIRED "scenario_crew;scenario_crew_level3"
  DEPENDS scenario_level2_hire_soldiers)
set(MECHANIC_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/mechanic)
add_test(NAME scenario_mechanic_save
  COMMAND sh -c "rm -rf '${MECHANIC_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${MECHANIC_SAVE}' set PlayerMoney 600")
set_tests_properties(scenario_mechanic_save PROPERTIES FIXTURES_SETUP scenario_mechanic)
add_test(NAME scenario_level2_mechanic_mans_turret
  COMMAND ironhaul sim --save-dir ${MECHANIC_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/level2_mechanic_mans_turret.scn)
set_tests_properties(scenario_level2_mechanic_mans_turret PROPERTIES FIXTURES_REQUIRED scenario_mechanic)

# The four upgrade screens on level 2 (3000 money): open and close with their zones, one purchase
# each, the effects in play, the levels saved with the win.
set(SCREENS_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/screens)
add_test(NAME scenario_screens_save
  COMMAND sh -c "rm -rf '${SCREENS_SAVE}' && '$<TARGET_FILE:ironhaul>' prefs --save-dir '${SCREENS_SAVE}' set PlayerMoney 3000")
set_tests_properties(scenario_screens_save PROPERTIES FIXTURES_SETUP scenario_screens)
add_test(NAME scenario_level2_upgrade_screens
  COMMAND ironhaul sim --save-dir ${SCREENS_SAVE} --scene 2 --script ${CMAKE_CURRENT_LIST_DIR}/level2_upgrade_screens.scn)
set_tests_properties(scenario_level2_upgrade_screens PROPERTIES FIXTURES_REQUIRED scenario_screens)

# A scenario on a save of its own, made afresh with the given money and level number:
#   seeded_scenario(TEST SAVE_NAME SCRIPT [MONEY m] [LEVEL n] [SCENE i] [SEED s] [PREFS KEY=VALUE...])
function(seeded_scenario test save script)
  cmake_parse_arguments(S "" "MONEY;LEVEL;SCENE;SEED" "PREFS" ${ARGN})
  set(dir "${CMAKE_BINARY_DIR}/scenario_saves/${save}")
  set(bin "'$<TARGET_FILE:ironhaul>'")
  set(cmd "rm -rf '${dir}'")
  if(DEFINED S_MONEY)
    string(APPEND cmd " && ${bin} prefs --save-dir '${dir}' set PlayerMoney ${S_MONEY} >/dev/null")
  endif()
  if(DEFINED S_LEVEL)
    string(APPEND cmd " && ${bin} prefs --save-dir '${dir}' set TotalFinishedScenes ${S_LEVEL} >/dev/null")
  endif()
  foreach(pref IN LISTS S_PREFS)
    string(REPLACE "=" " " pref "${pref}")
    string(APPEND cmd " && ${bin} prefs --save-dir '${dir}' set ${pref} >/dev/null")
  endforeach()
  string(APPEND cmd " && ${bin} sim --save-dir '${dir}'")
  if(DEFINED S_SEED)
    string(APPEND cmd " --seed ${S_SEED}")
  endif()
  if(DEFINED S_SCENE)
    string(APPEND cmd " --scene ${S_SCENE}")
  endif()
  string(APPEND cmd " --script '${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}'")
  add_test(NAME ${test} COMMAND sh -c "${cmd}")
endfunction()

# The enemies' spawner and the tank, each on a save of its own.
seeded_scenario(scenario_level1_spawner_caps level1_caps level1_spawner_caps.scn)
seeded_scenario(scenario_level3_tank_attack level3_tank level3_tank_attack.scn MONEY 3000 SEED 4 SCENE 3)
seeded_scenario(scenario_level3_mortar_and_tesla level3_blast level3_mortar_and_tesla.scn MONEY 2000 LEVEL 3 SCENE 3)
# The way to START past the tutorials: after a purchase, or at once when nothing is affordable.
seeded_scenario(scenario_level3_start_guide level3_start_guide level3_start_guide.scn MONEY 1000 LEVEL 3 SCENE 3)
seeded_scenario(scenario_level3_start_guide_broke level3_start_guide_broke level3_start_guide_broke.scn MONEY 0 LEVEL 3 SCENE 3)
include(${CMAKE_CURRENT_LIST_DIR}/tutorial.cmake)

# Level 3 where nobody defends: the player dies, the fail screen names the level, and the retry
# keeps the stored balance plus the drive's kill money without the level's purchases. (On level 1 the
# seated player's swings reach the boarders at his gun, so standing still there does not lose.)
seeded_scenario(scenario_level3_nobody_defends level3_nobody_defends level3_nobody_defends.scn MONEY 300 LEVEL 3 SCENE 3)

# A mechanic's turret wrecked on level 4: he dies with it and the hire is lost.
seeded_scenario(scenario_level4_mechanic_dies_with_turret level4_mechanic_dies level4_mechanic_dies_with_turret.scn
  MONEY 8000 LEVEL 4 SCENE 4)

# Upgrade levels out of their tables in the store are read clamped.
seeded_scenario(scenario_level2_broken_upgrade_levels level2_broken_levels level2_broken_upgrade_levels.scn
  MONEY 3000 LEVEL 3 SCENE 2 PREFS Unit_Health_Player=-2 Unit_Damage_Player=99)
# Six soldiers and a mechanic on the Gatling on level 3: soldiers are attacked and can fall; no
# turret takes aim at a barrel.
seeded_scenario(scenario_level3_soldiers_fight level3_soldiers_fight level3_soldiers_fight.scn LEVEL 3 SCENE 3
  PREFS CurrentScene=3 Wagon_Bought_Wagon_2=1 Platform_Bought_Wagon_1_FR=1 Platform_Bought_Wagon_1_FL=1
        Unit_Number_Soldier=6 TrainWrapon_Installed_Wagon_1=1 Unit_Number_Mechanic=1)

# The walk that once left the world through the gap by the locomotive's cab, on a fresh save.
seeded_scenario(scenario_walk_off_cab_gap walk_off_cab_gap walk_off_cab_gap.scn)
