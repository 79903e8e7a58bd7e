# The platform services every program has, headless included: the picture codec, the picture
# picker's headless answer, the house advertisements, the consent form service and the text files a
# program appends lines to. (The desktop's window, sound device, links and file chooser are in
# sources.cmake, linked only by the windowed program.)
list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppendFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GalleryPicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCodec.cpp
)
