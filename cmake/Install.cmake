# Install layout and the Debian package.
#
# The program finds its translations and the web login module in the folder
# beside its executable, so all live in lib/ryn/ and bin/ryn is a relative
# link to it: Qt resolves the link when it asks for the program's folder. Only
# the program, its module, its translations and the desktop files are
# installed; the tests never are.

set(RYN_APP_ID com.quillmer.Ryn)
set(RYN_LIB_DIR lib/ryn)

install(TARGETS ryn RUNTIME DESTINATION ${RYN_LIB_DIR})
install(TARGETS weblogin LIBRARY DESTINATION ${RYN_LIB_DIR})
if(RYN_QM)
    install(FILES ${RYN_QM} DESTINATION ${RYN_LIB_DIR}/translations)
endif()

# Made at configure time so that install (and DESTDIR staging) copies the link itself.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-bin)
file(CREATE_LINK ../${RYN_LIB_DIR}/ryn ${CMAKE_BINARY_DIR}/install-bin/ryn SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-bin/ryn DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/data/${RYN_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${RYN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resource/icons/ryn-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ryn.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resource/icons/ryn.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ryn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "remote controller for networked music servers and players")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ryn developers <ryn@quillmer.com>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a Hangul font the Korean interface draws boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-nanum)
# The summary above becomes the first line of the description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ryn finds the music servers and network players on the local network, wakes
a sleeping one and drives it from the desktop: the music database, playlists
and the play queue, the device's files, Internet services, audio CD, FM and
DAB radio, the device's inputs and its setup.")
include(CPack)
