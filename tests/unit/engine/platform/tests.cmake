# The platform services that run headless: house advertisements and consent.
corvanta_add_test(engine_platform_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentServiceTest.cpp
)
