# Warnings and sanitizers for our own code; third-party headers come in as SYSTEM.
add_library(tolvane_warnings INTERFACE)
if(MSVC)
    target_compile_options(tolvane_warnings INTERFACE /W4 $<$<BOOL:${TOLVANE_WERROR}>:/WX>)
else()
    target_compile_options(tolvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
        $<$<BOOL:${TOLVANE_WERROR}>:-Werror>)
endif()
target_compile_definitions(tolvane_warnings INTERFACE
    QT_NO_CONTEXTLESS_CONNECT)

if(TOLVANE_FUZZ)
    # Coverage for libFuzzer in every object; the fuzz targets add the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TOLVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
