# The program finds its assets in ../share/nightfolio, so the installed tree runs from anywhere.
install(TARGETS nightfolio RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/nightfolio PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/assets/images/icon.png DESTINATION share/icons/hicolor/256x256/apps
    RENAME nightfolio.png)
install(FILES packaging/nightfolio.desktop DESTINATION share/applications)

set(licences share/doc/nightfolio/licences)
install(DIRECTORY assets/fonts/licences/ assets/kit/fonts/licences/ DESTINATION ${licences}/fonts)
install(FILES assets/music/soundfont-licence.txt DESTINATION ${licences})
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION ${licences}
    RENAME soundfont.txt OPTIONAL)
# DejaVu is drawn into the pictures; the rest is linked or compiled in. packaging/check-install checks this list.
foreach(package fonts-dejavu-core libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles2 libopenal-dev
        libsndfile1-dev libdeflate-dev nlohmann-json3-dev libcli11-dev)
    file(REAL_PATH /usr/share/doc/${package}/copyright copyright)
    string(REGEX REPLACE "-(dev|core)$" "" name ${package})
    install(FILES ${copyright} DESTINATION ${licences} RENAME ${name}.txt OPTIONAL)
endforeach()
