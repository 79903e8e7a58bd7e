# The desktop platform: window, input, sound device, links. Linked only by the windowed program.
# (The services every program has are listed in services.cmake.)
list(APPEND ENGINE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioMixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Letterbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Links.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixingAudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlAudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemFilePicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
)
