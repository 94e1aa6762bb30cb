# Writes the manual page from the game's own --help, so the two always say the same.
#   cmake -DPROGRAM=FILE -DVERSION=V -DDATE=YYYY-MM-DD -DOUTPUT=FILE -P man_page.cmake
# The defaults are shown for a home of "~", whoever builds the page.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=~ LSAN_OPTIONS=detect_leaks=0
  ${PROGRAM} --help
  OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed")
endif()

# roff takes a backslash and a leading dot or quote as commands, and a plain hyphen as a breakable dash.
function(roff variable text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(section "in head")
set(page "")
foreach(line IN LISTS lines)
  if(line STREQUAL "Options:")
    set(section "in options")
  elseif(section STREQUAL "in head" AND line MATCHES "^Usage: ([^ ]+) (.*)$")
    roff(name "${CMAKE_MATCH_1}")
    roff(usage "${CMAKE_MATCH_2}")
    string(APPEND synopsis ".B ${name}\n${usage}\n")
  elseif(section STREQUAL "in head" AND NOT line STREQUAL "")
    roff(text "${line}")
    string(APPEND description "${text}\n")
  elseif(section STREQUAL "in options" AND line MATCHES "^  (-[^ ]*)( ([A-Z]+)(=(.*))?)?( +(.*))?$")
    roff(flags "${CMAKE_MATCH_1}")
    string(REPLACE "," ", " flags "${flags}")
    set(argument "${CMAKE_MATCH_3}")
    roff(default "${CMAKE_MATCH_5}")
    roff(text "${CMAKE_MATCH_7}")
    string(APPEND option_lines ".TP\n.B ${flags}")
    if(argument)
      string(APPEND option_lines " \\fI${argument}\\fR")
    endif()
    string(APPEND option_lines "\n")
    if(default)
      set(pending_default "${default}")
    endif()
    if(text)
      string(APPEND option_lines "${text}\n")
    endif()
  elseif(section STREQUAL "in options" AND line MATCHES "^ +(.+)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND option_lines "${text}\n")
  elseif(line STREQUAL "")
    if(section STREQUAL "in options")
      set(section "in foot")
    endif()
  elseif(section STREQUAL "in foot")
    roff(text "${line}")
    string(APPEND playing "${text}\n")
  endif()
  if(pending_default AND section STREQUAL "in options" AND NOT line MATCHES "^  -")
    string(APPEND option_lines "(by default ${pending_default})\n")
    set(pending_default "")
  endif()
endforeach()

file(WRITE ${OUTPUT} ".TH SKILLET\\-STREET 6 \"${DATE}\" \"Skillet Street ${VERSION}\" \"Games\"
.nh
.SH NAME
skillet\\-street \\- a time\\-management cooking game
.SH SYNOPSIS
${synopsis}.SH DESCRIPTION
${description}.SH OPTIONS
${option_lines}.SH PLAYING
${playing}.SH FILES
.TP
.I ~/.local/share/skillet\\-street/profile/
The profile: the progress (\\fBprogress.db\\fR, with a copy in \\fBprogress\\-copy.db\\fR), the restaurants
downloaded since (\\fBpacks/\\fR) and the window's place. One game at a time plays from a profile; another is
chosen with \\fB\\-\\-profile\\fR.
.TP
.I ~/.local/share/skillet\\-street/profile/window.plist
Where the window stood, with its frame, its size and whether it filled the screen, written when the game ends. The
next window opens there, fitted to the screens of then; without the file it opens in the middle of the first screen.
.TP
.I ~/.local/share/skillet\\-street/services.db
Accounts, cloud saves and teams; another file is chosen with \\fB\\-\\-services\\fR.
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
An absolute path puts the profile and \\fBservices.db\\fR in \\fI$XDG_DATA_HOME/skillet\\-street/\\fR instead
of \\fI~/.local/share/skillet\\-street/\\fR.
.TP
.B SKILLET_VERBOSE
When set, what the game does goes to standard error too, besides its warnings and errors.
.TP
.B LANG
Its territory (\\fBDE\\fR in \\fBde_DE.UTF\\-8\\fR) is the country that the leaderboards show for the player.
")
