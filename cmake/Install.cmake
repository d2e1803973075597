# cmake --install build [--prefix DIR]: the module, its header, the program, its manual page and a pkg-config
# file. The program looks for the module in TAVORIN_LIBRARY_FOLDER, the library folder as seen from its own.
install(TARGETS module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# Copied, the module would again sit in the page cache in small pages; it is written once more in one piece.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(installed_module "${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:module>")
else()
  set(installed_module "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:module>")
endif()
install(CODE "execute_process(COMMAND \"$<TARGET_FILE:write_in_one_piece>\" \"\$ENV{DESTDIR}${installed_module}\"
                              COMMAND_ERROR_IS_FATAL ANY)")
install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES include/tavorin/engine.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tavorin)
install(FILES docs/tavorin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The file finds the prefix from its own place, so that an installation under another --prefix is right too.
set(pkgconfig_folder ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pkgconfig_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pkgconfig_to_prefix "${pkgconfig_to_prefix}")
configure_file(cmake/tavorin.pc.in tavorin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavorin.pc DESTINATION ${pkgconfig_folder})
