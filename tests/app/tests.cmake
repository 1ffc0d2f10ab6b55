# The screenshot tests run the game binary under Xvfb.
add_dependencies(test_app ironhaul)
target_compile_definitions(test_app PRIVATE IRONHAUL_BINARY="$<TARGET_FILE:ironhaul>")

# The windowed game driven only through X11 key and mouse events (xdotool) on a fresh save.
add_test(NAME window_input_buy_and_start
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_LIST_DIR}/window_input.sh
          $<TARGET_FILE:ironhaul> ${CMAKE_BINARY_DIR}/window_input)
set_tests_properties(window_input_buy_and_start PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
