# The screenshot tests run the game binary under Xvfb.
add_dependencies(test_app ironhaul)
target_compile_definitions(test_app PRIVATE IRONHAUL_BINARY="$<TARGET_FILE:ironhaul>")

# Every drawn UI element inside a 1280x720 window and in fullscreen on a 1280x1024 X screen (Xvfb).
add_test(NAME layout_inside_the_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layout_in_window.sh $<TARGET_FILE:ironhaul> ${CMAKE_CURRENT_LIST_DIR}/open_settings.scn)
add_test(NAME play_rejects_a_broken_safe_area COMMAND ironhaul play --safe-area 0,90,0)
set_tests_properties(play_rejects_a_broken_safe_area PROPERTIES
  PASS_REGULAR_EXPRESSION "--safe-area: expected four insets in pixels LEFT,TOP,RIGHT,BOTTOM")
