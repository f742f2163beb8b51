# The layers of the program as libraries (see docs/architecture.md):
#   lt_core    Qt Core and Gui only: pictures, banks, services, settings, twips, captions,
#              the sound folder's lookup
#   lt_audio   the SDL2_mixer/FluidSynth back end; the only library that links SDL
#   lt_ui      Qt Widgets: window objects and views, controls, cursors, fonts, message boxes
#   lt_<family>_engine   a family's rules, on lt_core alone
#   lt_<family>_windows  a family's windows, on its engine and lt_ui
# An engine, and a test of an engine, must not have Qt Widgets or SDL on its include or link
# lines: lt_check_layers() walks those lines at configure time and stops the configuration
# when one of them does.

# lt_library(<name> [ENGINE] SOURCES <files>... LIBS <libraries>...)
# A static library of the program whose headers are included from the source root
# ("common/window.h"). ENGINE puts it under the engine rule.
function(lt_library name)
  cmake_parse_arguments(L "ENGINE" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  if(L_ENGINE)
    lt_engine_rule(${name})
    set_property(GLOBAL APPEND PROPERTY LT_ENGINE_LIBRARIES ${name})
  endif()
endfunction()

# Puts a target (an engine library or an engine's test) under the engine rule.
function(lt_engine_rule target)
  set_property(GLOBAL APPEND PROPERTY LT_ENGINE_TARGETS ${target})
endfunction()

# What an engine may not see: the widget layer, the audio layer, Qt Widgets and SDL.
set(LT_FORBIDDEN_IN_ENGINES "^(lt_ui|lt_audio)$|Widgets|SDL")

# Stops the configuration when a target under the engine rule has a forbidden library on its
# link line, directly or through a library it links, or a forbidden folder on its include
# line. Runs once every target is defined.
function(lt_check_layers)
  get_property(engines GLOBAL PROPERTY LT_ENGINE_TARGETS)
  foreach(engine ${engines})
    set(seen)
    set(queue ${engine})
    get_target_property(includes ${engine} INCLUDE_DIRECTORIES)
    while(queue)
      list(POP_FRONT queue target)
      if(target IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${target})
      set(links)
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(value ${target} ${property})
        if(value)
          list(APPEND links ${value})
        endif()
      endforeach()
      get_target_property(value ${target} INTERFACE_INCLUDE_DIRECTORIES)
      if(value)
        list(APPEND includes ${value})
      endif()
      foreach(link ${links})
        # $<LINK_ONLY:x> is how a static library passes on its private libraries.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "${LT_FORBIDDEN_IN_ENGINES}")
          set(through "")
          if(NOT target STREQUAL engine)
            set(through " through ${target}")
          endif()
          message(FATAL_ERROR "${engine} falls under the engine rule but links ${link}${through}: "
                              "an engine sees neither widgets nor SDL")
        endif()
        if(TARGET ${link})
          list(APPEND queue ${link})
        endif()
      endforeach()
    endwhile()
    foreach(dir ${includes})
      if(dir MATCHES "QtWidgets|SDL")
        message(FATAL_ERROR "${engine} falls under the engine rule but has ${dir} on its include line")
      endif()
    endforeach()
  endforeach()
endfunction()
