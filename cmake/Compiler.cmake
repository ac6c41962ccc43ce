set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Game arithmetic works on numbers that a server chose, so signed overflow must wrap.
add_compile_options(-fwrapv -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside the standard library's own strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

set(KAV_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
if(KAV_SANITIZERS)
    add_compile_options(-fsanitize=${KAV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KAV_SANITIZERS})
    # Asio's memory fences draw this warning under the thread sanitizer.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

# Sets `result` to every source below the current folder.
function(kav_collect_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
