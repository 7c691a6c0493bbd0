# One static library per source folder, found by glob so that a new file needs
# no edit here. All of them are linked as one group, since the subsystems call
# each other in both directions (the translator drives progress, progress reads
# the translator's options).
set(APX_LIBRARIES "" CACHE INTERNAL "")

function(apx_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(WIN32)
    file(GLOB platform_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/win/*.cpp)
  else()
    file(GLOB platform_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/native/*.cpp)
  endif()
  list(APPEND srcs ${platform_srcs})
  if(NOT srcs)
    return()
  endif()
  add_library(apx_${name} STATIC ${srcs})
  target_include_directories(apx_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set(APX_LIBRARIES ${APX_LIBRARIES} apx_${name} CACHE INTERNAL "")
endfunction()

function(apx_finish_libraries)
  add_library(apx_libs INTERFACE)
  target_include_directories(apx_libs INTERFACE ${CMAKE_SOURCE_DIR})
  if(APX_LIBRARIES)
    string(REPLACE ";" "," group "${APX_LIBRARIES}")
    target_link_libraries(apx_libs INTERFACE "$<LINK_GROUP:RESCAN,${group}>")
  endif()
  if(WIN32)
    target_link_libraries(apx_libs INTERFACE
      comctl32 comdlg32 user32 gdi32 wsock32 ws2_32 version advapi32 shell32 ole32)
  endif()
endfunction()
