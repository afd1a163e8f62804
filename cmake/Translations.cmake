# The program's languages, one translation file each: adding a language is its file in
# translations/ and one line here (CONTRIBUTING.md, "How to add a language").
set(SPHERION_TS_FILES
  ${PROJECT_SOURCE_DIR}/translations/spherion_en.ts
  ${PROJECT_SOURCE_DIR}/translations/spherion_ja.ts
)

# lupdate reads every source of the windows, of the Qt-free layers and of the batch tool; the
# latter two mark their texts with the macros of src/readout/core_text.h, read here as
# QT_TRANSLATE_NOOP.
file(GLOB_RECURSE SPHERION_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tools/batch/*.cpp ${PROJECT_SOURCE_DIR}/tools/batch/*.h)
set(SPHERION_LUPDATE_OPTIONS -locations none -no-obsolete
    -tr-function-alias QT_TRANSLATE_NOOP+=SPHERION_TRANSLATABLE,QT_TRANSLATE_NOOP+=SPHERION_TR)

# Writes what cmake/LanguageFiles.cmake needs: the tools, the sources and the files.
function(spherion_write_translation_setup setup)
  list(JOIN SPHERION_TRANSLATED_SOURCES "\n" sources)
  file(WRITE ${CMAKE_BINARY_DIR}/translations/sources.lst "${sources}\n")
  file(GENERATE OUTPUT ${setup} CONTENT
"set(LUPDATE \"$<TARGET_FILE:Qt6::lupdate>\")
set(LRELEASE \"$<TARGET_FILE:Qt6::lrelease>\")
set(SOURCES_LIST \"${CMAKE_BINARY_DIR}/translations/sources.lst\")
set(TS_FILES \"${SPHERION_TS_FILES}\")
set(LUPDATE_OPTIONS \"${SPHERION_LUPDATE_OPTIONS}\")
")
endfunction()
