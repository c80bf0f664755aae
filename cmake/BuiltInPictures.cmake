# The pictures built into the program, as raw pixels that cost nothing to
# take at start (PicturePixels.cpp makes them):
# - the window's icon, from the PNGs that Install.cmake draws from data/icons
#   for the hicolor theme, at the sizes a window icon is shown (title bar,
#   task bar, window switcher, and twice those on a doubled screen):
#   :/glifora/icons/SIZExSIZE.argb;
# - the Copy and Exit buttons' glyphs: :/glifora/glyphs/copy.argb, exit.argb.
if(NOT GLIFORA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) draws the window's icon")
endif()
add_executable(glifora_picture_pixels cmake/PicturePixels.cpp)
target_link_libraries(glifora_picture_pixels PRIVATE Qt6::Gui)

set(GLIFORA_WINDOW_ICON_SIZES 16 22 24 32 48 64)
set(glifora_window_icons)
foreach(glifora_size ${GLIFORA_WINDOW_ICON_SIZES})
  set(glifora_png ${GLIFORA_DATA_OUT}/icons/${glifora_size}x${glifora_size}/${GLIFORA_APP_ID}.png)
  set(glifora_argb ${GLIFORA_DATA_OUT}/icons/${glifora_size}x${glifora_size}.argb)
  add_custom_command(OUTPUT ${glifora_argb}
    COMMAND glifora_picture_pixels png ${glifora_png} ${glifora_argb}
    DEPENDS glifora_picture_pixels ${glifora_png}
    COMMENT "Taking the pixels of the ${glifora_size}x${glifora_size} window icon" VERBATIM)
  set_source_files_properties(${glifora_argb} PROPERTIES
    QT_RESOURCE_ALIAS ${glifora_size}x${glifora_size}.argb)
  list(APPEND glifora_window_icons ${glifora_argb})
endforeach()
# Stored as they are: taking a compressed one would load the decompressor
# at start (about 300 KiB resident) to save 30 KiB of file.
qt_add_resources(glifora_widgets glifora_window_icon PREFIX /glifora/icons
  OPTIONS --no-compress FILES ${glifora_window_icons})

set(glifora_glyphs)
foreach(glifora_glyph copy exit)
  set(glifora_argb ${GLIFORA_DATA_OUT}/glyphs/${glifora_glyph}.argb)
  add_custom_command(OUTPUT ${glifora_argb}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLIFORA_DATA_OUT}/glyphs
    COMMAND glifora_picture_pixels ${glifora_glyph} ${glifora_argb}
    DEPENDS glifora_picture_pixels
    COMMENT "Drawing the ${glifora_glyph} button's glyph" VERBATIM)
  set_source_files_properties(${glifora_argb} PROPERTIES QT_RESOURCE_ALIAS ${glifora_glyph}.argb)
  list(APPEND glifora_glyphs ${glifora_argb})
endforeach()
qt_add_resources(glifora_widgets glifora_glyphs PREFIX /glifora/glyphs OPTIONS --no-compress
  FILES ${glifora_glyphs})
