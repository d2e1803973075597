# The schema and the dictionaries are plain text, compiled to C++ by the programs in tools/.
set(generated ${TAVORIN_GENERATED}/data)

add_library(source_text STATIC tools/source_text.cpp)
add_executable(compile_schema tools/compile_schema.cpp)
target_link_libraries(compile_schema source_text)
add_custom_command(
  OUTPUT ${generated}/schema.stamp
  BYPRODUCTS ${generated}/schema.h ${generated}/schema.cpp
  COMMAND compile_schema ${PROJECT_SOURCE_DIR}/data/schema.txt ${generated}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated}/schema.stamp
  DEPENDS compile_schema data/schema.txt
  COMMENT "Compiling the schema")
add_custom_target(schema_sources DEPENDS ${generated}/schema.stamp)
add_library(schema STATIC ${generated}/schema.cpp)
add_dependencies(schema schema_sources)

add_executable(compile_dictionaries tools/compile_dictionaries.cpp tools/readings.cpp)
target_link_libraries(compile_dictionaries source_text schema)
file(GLOB dictionary_files CONFIGURE_DEPENDS data/lists/*.txt data/lexicon/*.txt)
# Without the rare words the spelling rules alone read them, as they read any word no lexicon knows.
if(NOT TAVORIN_RARE_WORDS)
  list(FILTER dictionary_files EXCLUDE REGEX "/rare_words\\.txt$")
endif()
add_custom_command(
  OUTPUT ${generated}/dictionaries.stamp
  BYPRODUCTS ${generated}/dictionary_names.h ${generated}/reading_names.h ${generated}/dictionary_tables.cpp
  COMMAND compile_dictionaries ${PROJECT_SOURCE_DIR}/data/dictionaries.txt ${generated} ${dictionary_files}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated}/dictionaries.stamp
  DEPENDS compile_dictionaries data/dictionaries.txt ${dictionary_files}
  COMMENT "Compiling the dictionaries")
add_custom_target(dictionary_sources DEPENDS ${generated}/dictionaries.stamp)
add_library(data STATIC ${generated}/dictionary_tables.cpp)
add_dependencies(data dictionary_sources)
target_link_libraries(data PUBLIC schema)

set_target_properties(compile_schema compile_dictionaries PROPERTIES RUNTIME_OUTPUT_DIRECTORY tools)
set_target_properties(source_text schema data PROPERTIES ARCHIVE_OUTPUT_DIRECTORY lib)

# The letter-to-sound rules are checked and compiled into a table of the data library.
add_executable(compile_spelling_rules tools/compile_spelling_rules.cpp)
target_link_libraries(compile_spelling_rules source_text schema)
set_target_properties(compile_spelling_rules PROPERTIES RUNTIME_OUTPUT_DIRECTORY tools)
add_custom_command(
  OUTPUT ${generated}/spelling_rules.cpp
  COMMAND compile_spelling_rules ${PROJECT_SOURCE_DIR}/data/spelling_rules.txt ${generated}/spelling_rules.cpp
  DEPENDS compile_spelling_rules data/spelling_rules.txt
  COMMENT "Compiling the letter-to-sound rules")
target_sources(data PRIVATE ${generated}/spelling_rules.cpp)
