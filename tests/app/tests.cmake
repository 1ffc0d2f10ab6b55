# Whole bot runs of several levels: about 8 s of CPU in the normal build, over twenty-five times that under
# AddressSanitizer, and several times longer again on a loaded machine; the sanitizer build gives them
# room (the window runs too) instead of the run's default of 600 s.
if(IRONHAUL_SANITIZE)
  set(IH_LONG_TIMEOUT 1800)
  set(IH_WINDOW_TIMEOUT 720)
else()
  set(IH_LONG_TIMEOUT 600)
  set(IH_WINDOW_TIMEOUT 240)
endif()

# The screenshot tests run the game binary under Xvfb.
add_dependencies(test_app ironhaul)
target_compile_definitions(test_app PRIVATE IRONHAUL_BINARY="$<TARGET_FILE:ironhaul>")

# Every drawn UI element inside a 1280x720 window and in fullscreen on a 1280x1024 X screen (Xvfb).
add_test(NAME layout_inside_the_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layout_in_window.sh $<TARGET_FILE:ironhaul> ${CMAKE_CURRENT_LIST_DIR}/open_settings.scn)
add_test(NAME play_rejects_a_broken_safe_area COMMAND ironhaul play --safe-area 0,90,0)
set_tests_properties(play_rejects_a_broken_safe_area PROPERTIES
  PASS_REGULAR_EXPRESSION "--safe-area: expected four insets in pixels LEFT,TOP,RIGHT,BOTTOM")
# The bot: it wins level 1 on a truly empty save (only the money the level 1 tutorial gives).
set(BOT_SAVE ${CMAKE_BINARY_DIR}/bot_saves/level1)
add_test(NAME bot_wins_level1_on_a_fresh_save
  COMMAND sh -c "rm -rf '${BOT_SAVE}' && '$<TARGET_FILE:ironhaul>' sim --save-dir '${BOT_SAVE}' --autoplay --levels 1")
set_tests_properties(bot_wins_level1_on_a_fresh_save PROPERTIES PASS_REGULAR_EXPRESSION "1 level played .* all won")
# --fresh-save holds nothing: level 1 shows the tutorial's 300 and no more.
add_test(NAME fresh_save_starts_level1_with_300 COMMAND ${CMAKE_CURRENT_LIST_DIR}/fresh_save_money.sh $<TARGET_FILE:ironhaul>)
# The whole campaign on one save: the bot (buying as a spender does) wins all ten levels in a row.
# About a minute here; under the sanitizers the ten drives take longer than the rest of the suite
# together, so that build leaves it out (the balance report plays the same levels on every seed).
if(NOT IRONHAUL_SANITIZE)
  add_test(NAME bot_wins_all_ten_levels_on_one_save
    COMMAND ironhaul sim --fresh-save --autoplay --policy greedy --levels 1-10 --seed 5)
  set_tests_properties(bot_wins_all_ten_levels_on_one_save PROPERTIES
    PASS_REGULAR_EXPRESSION "10 levels played with the greedy policy, all won" TIMEOUT 900)
endif()
# Record and replay a bot run of level 2.
add_test(NAME bot_replay_reproduces_its_run COMMAND ${CMAKE_CURRENT_LIST_DIR}/replay_cli.sh $<TARGET_FILE:ironhaul>)
# A bot run recorded in the window replays headless to the same hash.
add_test(NAME window_replay_plays_headless
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_LIST_DIR}/window_replay.sh $<TARGET_FILE:ironhaul>)
set_tests_properties(window_replay_plays_headless PROPERTIES TIMEOUT ${IH_WINDOW_TIMEOUT} RUN_SERIAL TRUE)
# The balance report: parallel bot runs, both tables, the plots and report.md.
add_test(NAME balance_report_of_levels_1_2 COMMAND ${CMAKE_CURRENT_LIST_DIR}/balance_cli.sh $<TARGET_FILE:ironhaul>)

# The windowed game driven only through X11 key and mouse events (xdotool) on a fresh save.
add_test(NAME window_input_buy_and_start
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_LIST_DIR}/window_input.sh
          $<TARGET_FILE:ironhaul> ${CMAKE_BINARY_DIR}/window_input)
set_tests_properties(window_input_buy_and_start PROPERTIES TIMEOUT ${IH_WINDOW_TIMEOUT} RUN_SERIAL TRUE)
# A short soak: the bot plays three levels in a row on one save (./ironhaul test --sanitize runs it
# under AddressSanitizer and UndefinedBehaviorSanitizer like every other test).
add_test(NAME soak_three_levels COMMAND ironhaul soak --levels 3)
set_tests_properties(soak_three_levels PROPERTIES PASS_REGULAR_EXPRESSION "soak: 3 levels \\(3 won\\); RSS after level 1")
set_tests_properties(bot_replay_reproduces_its_run balance_report_of_levels_1_2 soak_three_levels
  PROPERTIES TIMEOUT ${IH_LONG_TIMEOUT})

# The looping music has no silent tail to drop out at the seam.
add_test(NAME music_loops_without_gap COMMAND ${CMAKE_CURRENT_LIST_DIR}/music_seams.sh ${CMAKE_SOURCE_DIR}/content/sounds)

# The level 1 tutorial played as finger events through the window's event handling: every tap and the
# stick are touches, and one press is one press.
set(TOUCH_SAVE ${CMAKE_BINARY_DIR}/scenario_saves/level1_by_touch)
add_test(NAME window_tutorial_level1_by_touch
  COMMAND sh -c "rm -rf '${TOUCH_SAVE}' && xvfb-run -a -s '-screen 0 1280x1024x24' '$<TARGET_FILE:ironhaul>' play --save-dir '${TOUCH_SAVE}' --script '${CMAKE_SOURCE_DIR}/tests/scenarios/tutorial_level1.scn' --touch --screenshot '${TOUCH_SAVE}.png'")
set_tests_properties(window_tutorial_level1_by_touch PROPERTIES TIMEOUT ${IH_WINDOW_TIMEOUT})

# Level 1 on a fresh save through X11 input only, the tutorial followed by its arrow and the crosshair
# dragged onto the zombies by mouse at a hand's pace, boarders on the deck included: the level is won
# and the gun is never destroyed.
if(IRONHAUL_SANITIZE)
  set(IH_WINDOW_SLOWDOWN 3)
else()
  set(IH_WINDOW_SLOWDOWN 1)
endif()
add_test(NAME window_play_level1_by_hand
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" python3 ${CMAKE_CURRENT_LIST_DIR}/window_play_level1.py
          $<TARGET_FILE:ironhaul> ${CMAKE_BINARY_DIR}/window_play_level1)
set_tests_properties(window_play_level1_by_hand PROPERTIES TIMEOUT ${IH_WINDOW_TIMEOUT} RUN_SERIAL TRUE
  ENVIRONMENT WINDOW_TEST_SLOWDOWN=${IH_WINDOW_SLOWDOWN})

# The sound of three levels' fights rendered to a WAV file in game time: clipping, headroom, loudness,
# and the train's rumble under the music.
add_test(NAME audio_levels_of_a_fight
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/audio_levels.py $<TARGET_FILE:ironhaul> ${CMAKE_BINARY_DIR}/audio_levels)
set_tests_properties(audio_levels_of_a_fight PROPERTIES TIMEOUT ${IH_LONG_TIMEOUT})
add_test(NAME sim_audio_out_refuses_an_unwritable_file
  COMMAND ironhaul sim --frames 10 --fresh-save --audio-out /nonexistent-dir/fight.wav)
set_tests_properties(sim_audio_out_refuses_an_unwritable_file PROPERTIES
  PASS_REGULAR_EXPRESSION "--audio-out: cannot write /nonexistent-dir/fight.wav")
