# add_layer(NAME FOLDERS dir...) makes one library of the sources in those folders.
#
# A layer's include path holds links to its own folders only, so it can include another layer's
# headers only by linking to that layer. An include that points the wrong way does not compile.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" FOLDERS ${ARGN})
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${includes})
endfunction()
