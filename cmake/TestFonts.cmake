# The font configuration of the test and fuzz runs: a fontconfig file written into the build
# folder that knows only the pinned faces (DejaVu Sans and DejaVu Sans Mono, regular and bold,
# of fonts-dejavu-core), copied into a folder of their own, so that text widths, line heights
# and page counts are the same whatever other fonts the machine has. The program itself keeps
# the machine's configuration.
#
# Sets CORVALIND_TEST_FONT_CONFIG (the file) and CORVALIND_TEST_FONT_FOLDER (the faces).

set(CORVALIND_TEST_FONT_FOLDER ${CMAKE_BINARY_DIR}/test-fonts)
set(CORVALIND_TEST_FONT_CONFIG ${CORVALIND_TEST_FONT_FOLDER}/fonts.conf)

set(faces DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
file(MAKE_DIRECTORY ${CORVALIND_TEST_FONT_FOLDER}/faces)
foreach(face IN LISTS faces)
    string(MAKE_C_IDENTIFIER "CORVALIND_FONT_${face}" variable)
    find_file(${variable} ${face}
              PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
                    /usr/share/fonts/TTF /usr/local/share/fonts
              NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "The tests need ${face} of the fonts-dejavu-core package: "
                            "apt-get install fonts-dejavu-core")
    endif()
    file(COPY_FILE ${${variable}} ${CORVALIND_TEST_FONT_FOLDER}/faces/${face} ONLY_IF_DIFFERENT)
endforeach()

# No include of the machine's configuration (nor of the user's fonts). The generic names and
# the faces the resources and stored settings name go to the pinned faces, as the program's
# own choice of face does.
set(sans_names sans-serif serif Arial Helvetica "Times New Roman" "MS Sans Serif" System
               "Small Fonts" Symbol)
set(mono_names monospace "Courier New" Courier)
set(aliases "")
foreach(pair IN ITEMS "sans_names;DejaVu Sans" "mono_names;DejaVu Sans Mono")
    list(GET pair 0 names)
    list(GET pair 1 face)
    foreach(name IN LISTS ${names})
        string(APPEND aliases "  <alias binding=\"same\"><family>${name}</family>"
                              "<prefer><family>${face}</family></prefer></alias>\n")
    endforeach()
endforeach()
file(WRITE ${CORVALIND_TEST_FONT_CONFIG}.new
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>${CORVALIND_TEST_FONT_FOLDER}/faces</dir>
  <cachedir>${CORVALIND_TEST_FONT_FOLDER}/cache</cachedir>
${aliases}</fontconfig>
")
file(COPY_FILE ${CORVALIND_TEST_FONT_CONFIG}.new ${CORVALIND_TEST_FONT_CONFIG} ONLY_IF_DIFFERENT)
file(REMOVE ${CORVALIND_TEST_FONT_CONFIG}.new)
