if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffunction-sections -fdata-sections)
# Nothing reads errno after a square root, which can then be the processor's own instruction rather than a
# call into the mathematics library (see runtime/numbers.h).
add_compile_options(-fno-math-errno)
if(TAVORIN_WERROR)
  add_compile_options(-Werror)
endif()
if(TAVORIN_SANITIZE)
  add_compile_options(-fsanitize=${TAVORIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TAVORIN_SANITIZE})
endif()

set(TAVORIN_GENERATED ${PROJECT_BINARY_DIR}/generated)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include ${TAVORIN_GENERATED})

# The stages that run once a word or less are built for size; the synthesizer and what it calls every
# millisecond, for speed.
set(TAVORIN_COMPACT_FOLDERS platform textnorm lexicon accent phrasing pronunciation driver)

# tavorin_folder(rules/timing shared ...) makes the library `timing` of that folder's sources.
function(tavorin_folder folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_target_properties(${name} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY lib)
  if(name IN_LIST TAVORIN_COMPACT_FOLDERS AND CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${name} PRIVATE -Os)
  endif()
endfunction()

# Loading the shared C++ library would take longer than speaking a word, so the little that is used of it
# is linked in.
function(tavorin_self_contained target)
  if(NOT TAVORIN_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc LINKER:--gc-sections LINKER:--as-needed)
    # With its own copy of that library, the module also says for itself why the process must end.
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "SHARED_LIBRARY")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/standalone/terminate_message.cpp)
    endif()
  endif()
endfunction()
