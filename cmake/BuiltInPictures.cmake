# The window's icon, built into the program: the PNGs that Install.cmake
# draws from data/icons for the hicolor theme, at the sizes a window icon
# is shown (title bar, task bar, window switcher, and twice those on a
# doubled screen). Read as :/glifora/icons/SIZExSIZE.png.
if(NOT GLIFORA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) draws the window's icon")
endif()
set(GLIFORA_WINDOW_ICON_SIZES 16 22 24 32 48 64)
set(glifora_window_icons)
foreach(glifora_size ${GLIFORA_WINDOW_ICON_SIZES})
  set(glifora_png ${GLIFORA_DATA_OUT}/icons/${glifora_size}x${glifora_size}/${GLIFORA_APP_ID}.png)
  set_source_files_properties(${glifora_png} PROPERTIES
    QT_RESOURCE_ALIAS ${glifora_size}x${glifora_size}.png)
  list(APPEND glifora_window_icons ${glifora_png})
endforeach()
qt_add_resources(glifora_widgets glifora_window_icon PREFIX /glifora/icons
  FILES ${glifora_window_icons})
