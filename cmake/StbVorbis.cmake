# The Ogg Vorbis decoder of the voice clips (ClipVoice.cpp): stb_vorbis, one public-domain file
# that is its own implementation. It is compiled here as it comes, without our warnings and
# sanitizers, which are about our code and not about a decoder we do not change.
function(snackbox_stb_vorbis target include_dir)
  set(src ${CMAKE_BINARY_DIR}/generated/StbVorbis.cpp)
  file(GENERATE OUTPUT ${src} CONTENT "#include <stb_vorbis.h>\n")
  target_sources(${target} PRIVATE ${src})
  set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES
                              COMPILE_OPTIONS "-w;-fno-sanitize=all")
  target_include_directories(${target} SYSTEM PRIVATE ${include_dir})
  target_compile_definitions(${target} PRIVATE SNACKBOX_HAVE_STB_VORBIS=1)
endfunction()
