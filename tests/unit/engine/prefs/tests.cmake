corvanta_add_test(engine_prefs_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesRecoveryTest.cpp
)
