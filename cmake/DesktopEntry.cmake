# The desktop entry's translatable values: its Comment, its Keywords and its actions' names
# (the program's Name is a name and stays as it is). They are translated in the context
# "DesktopEntry" of the interface's translations.

# The keys whose values are translated; a value is one message.
set(TERVALIN_DESKTOP_ENTRY_TRANSLATED_KEYS Comment Keywords)

# tervalin_desktop_entry_texts(ENTRY OUTPUT)
# Writes OUTPUT, a C++ file that only lists the entry's translatable values for lupdate.
function(tervalin_desktop_entry_texts entry output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  file(STRINGS ${entry} lines ENCODING UTF-8)
  set(text "// Generated from the desktop entry: its translatable values, for lupdate.\n")
  string(APPEND text "#include <QtGlobal>\n\nstatic const char* const desktopEntryTexts[] = {\n")
  set(group "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[(.*)\\]$")
      set(group "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([A-Za-z]+)=(.*)$")
      set(key "${CMAKE_MATCH_1}")
      set(value "${CMAKE_MATCH_2}")
      if((key IN_LIST TERVALIN_DESKTOP_ENTRY_TRANSLATED_KEYS)
         OR (key STREQUAL "Name" AND NOT group STREQUAL "Desktop Entry"))
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        if(key STREQUAL "Keywords")
          string(APPEND text "    //: Words the desktop's search finds the program by, each followed by a semicolon\n")
        endif()
        string(APPEND text "    QT_TRANSLATE_NOOP(\"DesktopEntry\", \"${value}\"),\n")
      endif()
    endif()
  endforeach()
  string(APPEND text "};\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
endfunction()
