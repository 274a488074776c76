# The first-run notice and the rating prompt, over real settings files.
lottery_add_test(tst_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_panels.cpp LIBS shellpanels Qt6::Network)

# The rating prompt across real launches of the app.
lottery_add_test(tst_mainmenulaunches SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainmenulaunches.cpp)
target_compile_definitions(tst_mainmenulaunches PRIVATE LOTTERY_APP="$<TARGET_FILE:lottery-results>")
add_dependencies(tst_mainmenulaunches lottery-results)
