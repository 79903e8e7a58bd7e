# The interstitial between races, the consent request and the rewarded video.
corvanta_add_test(publicidad_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PublicidadTest.cpp
)
