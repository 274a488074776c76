# The first-run notice and the rating prompt of the main menu.
qt_add_library(shellpanels STATIC
  ${CMAKE_CURRENT_LIST_DIR}/firstopenpanel.h ${CMAKE_CURRENT_LIST_DIR}/firstopenpanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rateusmanager.h ${CMAKE_CURRENT_LIST_DIR}/rateusmanager.cpp
)
target_include_directories(shellpanels PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(shellpanels PUBLIC engine)
