# The translation files agree with the texts that the code marks for translation.
add_test(NAME translations_follow_the_code COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/content/translations_follow_the_code.sh)
set_tests_properties(translations_follow_the_code PROPERTIES
  LABELS content
  TIMEOUT 120
  ENVIRONMENT "VELMORA_LUPDATE=$<TARGET_FILE:Qt6::lupdate>;VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
