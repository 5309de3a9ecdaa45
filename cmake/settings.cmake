# What differs from one store's build to another's.
set(NIGHTFOLIO_STORE "google" CACHE STRING "The store that the build is for: apple, google or amazon")

if(EXISTS ${CMAKE_SOURCE_DIR}/src/game/build_settings.h.in)
    configure_file(src/game/build_settings.h.in generated/game/build_settings.h)
endif()
