qt_add_library(screens_digits STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pickreading.h ${CMAKE_CURRENT_LIST_DIR}/pickreading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickresults.h ${CMAKE_CURRENT_LIST_DIR}/pickresults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pick2results.h
  ${CMAKE_CURRENT_LIST_DIR}/pick3results.h
  ${CMAKE_CURRENT_LIST_DIR}/pick4results.h
  ${CMAKE_CURRENT_LIST_DIR}/pick5results.h
  ${CMAKE_CURRENT_LIST_DIR}/test.h ${CMAKE_CURRENT_LIST_DIR}/test.cpp
)
target_include_directories(screens_digits PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(screens_digits PUBLIC retrieval)
