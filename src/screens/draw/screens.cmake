qt_add_library(screens_draw STATIC
  ${CMAKE_CURRENT_LIST_DIR}/drawhistory.h ${CMAKE_CURRENT_LIST_DIR}/drawhistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawgame.h
  ${CMAKE_CURRENT_LIST_DIR}/prizetablegame.h
  ${CMAKE_CURRENT_LIST_DIR}/floridalotto.h ${CMAKE_CURRENT_LIST_DIR}/floridalotto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cash4life.h ${CMAKE_CURRENT_LIST_DIR}/cash4life.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fantasy5results.h ${CMAKE_CURRENT_LIST_DIR}/fantasy5results.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jackpottripleplay.h ${CMAKE_CURRENT_LIST_DIR}/jackpottripleplay.cpp
)
target_include_directories(screens_draw PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(screens_draw PUBLIC retrieval)
