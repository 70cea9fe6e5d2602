# tembrix::ffmpeg: the FFmpeg parts xwmaconv uses (tembrix::ffmpeg_util: libavutil alone), built once from Debian's FFmpeg source as
# small static libraries. Debian's shared FFmpeg pulls in about 135 libraries that every tool
# process would load for nothing. Without the source the shared libraries stand in.
#
# The build lands in a cache folder named after a hash of its configure line and source
# version, so every build tree (and a cross build) reuses it until that line changes.
# TEMBRIX_FFMPEG_CACHE_DIR moves the cache, e.g. to share it between checkouts.

option(TEMBRIX_SYSTEM_FFMPEG "Link Debian's shared FFmpeg instead of building a static one" OFF)

if(DEFINED ENV{TEMBRIX_FFMPEG_CACHE_DIR})
    set(TEMBRIX_FFMPEG_CACHE "$ENV{TEMBRIX_FFMPEG_CACHE_DIR}")
else()
    set(TEMBRIX_FFMPEG_CACHE "${CMAKE_SOURCE_DIR}/.cache/ffmpeg")
endif()

# Everything off but what the tools read: xWMA with WMA v2 or WMA Pro inside, WAV or Wave64
# holding PCM (either byte order), A-law, mu-law or ADPCM, and the usual recording formats
# (MP3, Ogg Vorbis and Opus, FLAC, MP4/M4A and ADTS AAC) with FFmpeg's own decoders; plus the
# filters of the voice options: the loudness meter, silence detection (on short frames, so
# that no frame carries two of its marks) and the cuts and pads around it, noise reduction,
# gain and the look-ahead limiter (aresample converts the sample formats between them). LGPL
# parts only. The decoders' tables are made at build time: every tool process would otherwise
# compute them again (the MP3 decoder's take 3 M instructions).
set(TEMBRIX_FFMPEG_CONFIGURE_OPTIONS
    --disable-everything --disable-autodetect --disable-programs --disable-doc
    --disable-network --disable-avdevice --disable-swscale
    --disable-pthreads --disable-w32threads --disable-os2threads --disable-debug
    --disable-iconv --enable-hardcoded-tables
    --enable-static --disable-shared --enable-pic
    --enable-protocol=file --enable-demuxer=xwma,wav,w64,mp3,ogg,flac,mov,aac
    --enable-decoder=wmav2,wmapro,mp3float,vorbis,opus,flac,aac
    --enable-parser=mpegaudio,flac,vorbis,opus,aac
    --enable-filter=abuffer,abuffersink,ebur128,silencedetect,atrim,adelay,apad
    --enable-filter=afwtdn,volume,alimiter,aformat,aresample,asetnsamples
    --enable-decoder=pcm_u8,pcm_s8,pcm_s16le,pcm_s16be,pcm_s24le,pcm_s24be,pcm_s32le,pcm_s32be
    --enable-decoder=pcm_s64le,pcm_s64be,pcm_f32le,pcm_f32be,pcm_f64le,pcm_f64be
    --enable-decoder=pcm_alaw,pcm_mulaw
    --enable-decoder=adpcm_ms,adpcm_ima_wav,adpcm_ima_oki,adpcm_yamaha,adpcm_g726,adpcm_g722
    --enable-decoder=adpcm_ima_dk3,adpcm_ima_dk4,adpcm_ct,adpcm_swf
)

function(tembrix_ffmpeg_cross_options out)
    set(options "")
    if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Windows")
        list(APPEND options --enable-cross-compile --target-os=mingw32 --arch=x86_64
             --cross-prefix=x86_64-w64-mingw32-)
    endif()
    find_program(TEMBRIX_NASM nasm)
    if(NOT TEMBRIX_NASM)
        list(APPEND options --disable-x86asm)
    endif()
    set(${out} ${options} PARENT_SCOPE)
endfunction()

# Builds into a scratch folder and renames the finished install into place, under a lock,
# so build trees configured at the same time neither race nor see half an install.
function(tembrix_build_ffmpeg source install options)
    file(LOCK "${install}.lock" GUARD FUNCTION TIMEOUT 7200)
    if(EXISTS "${install}")
        return()
    endif()
    set(work "${install}.work")
    set(log "${install}.log")
    file(REMOVE_RECURSE "${work}" "${log}")
    file(MAKE_DIRECTORY "${work}/build")
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
    message(STATUS "Building the minimal FFmpeg once into ${install} (log: ${log})")
    foreach(step
            "${source}/configure;--prefix=${install};${options}"
            "make;-j${jobs}"
            "make;install;DESTDIR=${work}/stage")
        execute_process(COMMAND ${step} WORKING_DIRECTORY "${work}/build"
                        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
        file(APPEND "${log}" "${output}")
        if(failed)
            message(FATAL_ERROR "Building the minimal FFmpeg failed; see ${log}")
        endif()
    endforeach()
    file(RENAME "${work}/stage${install}" "${install}")
    file(REMOVE_RECURSE "${work}")
endfunction()

# The link order avfilter, avformat, avcodec, swresample, avutil, then the system libraries their .pc
# files list (libm and libatomic here, bcrypt on Windows).
function(tembrix_ffmpeg_static_target install)
    set(libraries "")
    set(system "")
    foreach(name avfilter avformat avcodec swresample avutil)
        if(NOT name STREQUAL "avutil")
            list(APPEND libraries "${install}/lib/lib${name}.a")
        endif()
        file(STRINGS "${install}/lib/pkgconfig/lib${name}.pc" lines REGEX "^Libs")
        string(REPLACE ";" " " lines "${lines}")
        separate_arguments(flags UNIX_COMMAND "${lines}")
        list(FILTER flags INCLUDE REGEX "^-l")
        list(FILTER flags EXCLUDE REGEX "^-l(av|sw)")
        list(APPEND system ${flags})
    endforeach()
    list(REMOVE_DUPLICATES system)
    # avutil alone, for code that opens no file; it ends the link line of the others too.
    add_library(tembrix_ffmpeg_util INTERFACE)
    target_include_directories(tembrix_ffmpeg_util SYSTEM INTERFACE "${install}/include")
    target_link_libraries(tembrix_ffmpeg_util INTERFACE "${install}/lib/libavutil.a" ${system})
    add_library(tembrix_ffmpeg INTERFACE)
    target_link_libraries(tembrix_ffmpeg INTERFACE ${libraries} tembrix_ffmpeg_util ${system})
endfunction()

function(tembrix_ffmpeg_shared_target why)
    if(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "FFmpeg: ${why}; a cross build has no system FFmpeg to fall back on")
    endif()
    message(STATUS "FFmpeg: ${why}; linking Debian's shared FFmpeg libraries instead")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SYSTEM_FFMPEG REQUIRED QUIET IMPORTED_TARGET
                      libavfilter libavformat libavcodec libavutil libswresample)
    pkg_check_modules(SYSTEM_FFMPEG_UTIL REQUIRED QUIET IMPORTED_TARGET libavutil)
    add_library(tembrix_ffmpeg_util INTERFACE)
    target_link_libraries(tembrix_ffmpeg_util INTERFACE PkgConfig::SYSTEM_FFMPEG_UTIL)
    add_library(tembrix_ffmpeg INTERFACE)
    target_link_libraries(tembrix_ffmpeg INTERFACE PkgConfig::SYSTEM_FFMPEG)
endfunction()

function(tembrix_add_ffmpeg)
    if(TEMBRIX_SYSTEM_FFMPEG)
        tembrix_ffmpeg_shared_target("TEMBRIX_SYSTEM_FFMPEG is set")
        return()
    endif()
    execute_process(COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/fetch-ffmpeg-source.sh"
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_VARIABLE complaint ERROR_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed)
    if(failed OR NOT EXISTS "${source}/configure")
        string(REGEX REPLACE "\n.*" "" complaint "${complaint}")
        tembrix_ffmpeg_shared_target("no FFmpeg source (${complaint})")
        return()
    endif()
    tembrix_ffmpeg_cross_options(cross)
    set(options ${TEMBRIX_FFMPEG_CONFIGURE_OPTIONS} ${cross})
    get_filename_component(version "${source}" NAME)
    string(SHA256 key "${version};${options}")
    string(SUBSTRING "${key}" 0 16 key)
    set(install "${TEMBRIX_FFMPEG_CACHE}/${key}")
    file(MAKE_DIRECTORY "${TEMBRIX_FFMPEG_CACHE}")
    tembrix_build_ffmpeg("${source}" "${install}" "${options}")
    tembrix_ffmpeg_static_target("${install}")
    set(TEMBRIX_STATIC_FFMPEG ON PARENT_SCOPE)
endfunction()

tembrix_add_ffmpeg()
add_library(tembrix::ffmpeg ALIAS tembrix_ffmpeg)
add_library(tembrix::ffmpeg_util ALIAS tembrix_ffmpeg_util)
