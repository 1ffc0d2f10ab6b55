# The screenshot tests run the game binary under Xvfb.
add_dependencies(test_app ironhaul)
target_compile_definitions(test_app PRIVATE IRONHAUL_BINARY="$<TARGET_FILE:ironhaul>")
