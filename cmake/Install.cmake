# What `cmake --install` puts on the system: the program, its desktop entry,
# icons, AppStream metainfo, manual page and copyright notice. Every path
# follows GNUInstallDirs, so any prefix and DESTDIR work.
include(GNUInstallDirs)
# Directories made by the installation are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(GLIFORA_HOMEPAGE "https://glifora.example.org" CACHE STRING
  "Project web address: the package's homepage and the base of the AppStream screenshot addresses")
set(GLIFORA_APP_ID org.glifora.Glifora)
set(GLIFORA_DATA ${PROJECT_SOURCE_DIR}/data)
set(GLIFORA_DATA_OUT ${PROJECT_BINARY_DIR}/data)

install(TARGETS glifora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${GLIFORA_DATA}/${GLIFORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${GLIFORA_DATA}/${GLIFORA_APP_ID}.metainfo.xml.in
  ${GLIFORA_DATA_OUT}/${GLIFORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${GLIFORA_DATA_OUT}/${GLIFORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${GLIFORA_DATA}/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glifora)

# Compressed without name or time stamp, so the same sources give the same file.
find_program(GLIFORA_GZIP gzip REQUIRED)
function(glifora_gzip input output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GLIFORA_GZIP} -9 -n -k -f ${input}
    DEPENDS ${input}
    COMMENT "Compressing ${input}"
    VERBATIM)
endfunction()

configure_file(${GLIFORA_DATA}/glifora.1.in ${GLIFORA_DATA_OUT}/glifora.1 @ONLY)
glifora_gzip(${GLIFORA_DATA_OUT}/glifora.1 ${GLIFORA_DATA_OUT}/glifora.1.gz)
install(FILES ${GLIFORA_DATA_OUT}/glifora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Icons of the hicolor theme. 16 and 22 pixels have drawings of their own on
# the pixel grid; 24 is the 22 pixel drawing with a pixel of margin; larger
# sizes come from the scalable drawing.
set(GLIFORA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(glifora_icons ${GLIFORA_DATA}/icons)
install(FILES ${glifora_icons}/${GLIFORA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(GLIFORA_RSVG_CONVERT rsvg-convert)
if(NOT GLIFORA_RSVG_CONVERT)
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) is missing: "
    "only the scalable icon will be installed")
else()
  set(glifora_pngs)
  foreach(glifora_size ${GLIFORA_ICON_SIZES})
    set(glifora_svg ${glifora_icons}/${GLIFORA_APP_ID}.svg)
    set(glifora_args -w ${glifora_size} -h ${glifora_size})
    if(glifora_size EQUAL 16)
      set(glifora_svg ${glifora_icons}/${GLIFORA_APP_ID}-16.svg)
    elseif(glifora_size EQUAL 22)
      set(glifora_svg ${glifora_icons}/${GLIFORA_APP_ID}-22.svg)
    elseif(glifora_size EQUAL 24)
      set(glifora_svg ${glifora_icons}/${GLIFORA_APP_ID}-22.svg)
      set(glifora_args -w 22 -h 22 --page-width 24 --page-height 24 --left 1 --top 1)
    endif()
    set(glifora_dir ${GLIFORA_DATA_OUT}/icons/${glifora_size}x${glifora_size})
    add_custom_command(OUTPUT ${glifora_dir}/${GLIFORA_APP_ID}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${glifora_dir}
      COMMAND ${GLIFORA_RSVG_CONVERT} ${glifora_args} -o ${glifora_dir}/${GLIFORA_APP_ID}.png ${glifora_svg}
      DEPENDS ${glifora_svg}
      COMMENT "Drawing the ${glifora_size} pixel icon"
      VERBATIM)
    list(APPEND glifora_pngs ${glifora_dir}/${GLIFORA_APP_ID}.png)
    install(FILES ${glifora_dir}/${GLIFORA_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${glifora_size}x${glifora_size}/apps)
  endforeach()
endif()

add_custom_target(glifora_data ALL DEPENDS ${glifora_pngs} ${GLIFORA_DATA_OUT}/glifora.1.gz)

if(GLIFORA_TESTS)
  enable_testing()
  add_subdirectory(tests/install)
endif()
