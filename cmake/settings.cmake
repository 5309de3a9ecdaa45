# What differs from one store's build to another's.
set(NIGHTFOLIO_STORE "google" CACHE STRING "The store that the build is for: apple, google or amazon")
set(NIGHTFOLIO_ACHIEVEMENT_PREFIX "nightfolio." CACHE STRING "Put before an achievement's name, gives its identifier")
set(NIGHTFOLIO_ANALYTICS_KEY "NIGHTFOLIO0LOCAL0001" CACHE STRING "20 capital letters and digits")
set(NIGHTFOLIO_WEB_SITE "assets/web/hints.html" CACHE STRING "A web address, or a page among the assets")
set(NIGHTFOLIO_FACEBOOK_PAGE "https://www.facebook.com/" CACHE STRING "Opened from the main menu")
set(NIGHTFOLIO_TWITTER_PAGE "https://twitter.com/" CACHE STRING "Opened from the main menu")

configure_file(src/game/build_settings.h.in generated/game/build_settings.h)
