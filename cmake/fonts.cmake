# Copies the system's fonts beside the baked assets, so that the built game needs none installed.

foreach(font IN ITEMS LeagueSpartan-Black.otf LeagueSpartan-Bold.otf DejaVuSans-Bold.ttf)
    find_file(font_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/league-spartan truetype/dejavu)
    configure_file(${font_${font}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
