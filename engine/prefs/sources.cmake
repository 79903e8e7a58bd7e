list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefsWarning.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreStartup.cpp
)
