# The platform services every program has, headless included: the picture codec and the picture
# picker's headless answer. (The desktop's window, sound device, links and file chooser are in
# sources.cmake, linked only by the windowed program.)
list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GalleryPicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCodec.cpp
)
