find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(KAV_ART_CACHE ${PROJECT_SOURCE_DIR}/build/art-cache CACHE PATH "Rendered pictures, shared by all presets")

# Adds a target that renders the pictures and generators below `source` into the folder `output`.
function(kav_render_resources target source output)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/*.svg ${source}/*.py)
    file(GLOB toolkit CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.py)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/resources/render.py ${source} ${output} ${KAV_ART_CACHE}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${inputs} ${toolkit}
        COMMENT "Rendering ${target}")
    add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()

kav_render_resources(kav-resources ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources)
