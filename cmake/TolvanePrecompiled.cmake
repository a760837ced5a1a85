# Precompiled headers: most of a source file's compile time here is spent parsing the same Qt,
# QScintilla and GoogleTest headers again. Off by default, because ccache cannot cache objects
# built against a precompiled header without extra settings; a clean build (CI, a package) turns
# it on and saves most of that parsing.
option(TOLVANE_PRECOMPILED_HEADERS "Precompile the common Qt and test headers" OFF)

set(TOLVANE_PCH_CORE <QString> <QStringList> <QStringView> <QByteArray> <QList> <QHash> <QObject>
    <QFile> <QFileInfo> <QDir> <algorithm> <functional> <memory> <optional> <vector>)
set(TOLVANE_PCH_GUI ${TOLVANE_PCH_CORE} <QWidget> <QApplication> <QAction> <QLabel> <QMenu>
    <QPainter> <Qsci/qsciscintilla.h>)
# QtTest stays out: it reads QT_TESTCASE_BUILDDIR, which differs for every test folder, and the
# test executables share one header each.
set(TOLVANE_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>)

# A header that no longer fits the flags of a file would be skipped silently; say so instead.
if(TOLVANE_PRECOMPILED_HEADERS AND NOT MSVC)
    target_compile_options(tolvane_warnings INTERFACE -Winvalid-pch)
endif()

# tolvane_precompile(target core|gui|test-core|test-gui)
function(tolvane_precompile target kind)
    if(NOT TOLVANE_PRECOMPILED_HEADERS)
        return()
    endif()
    if(kind STREQUAL "core")
        target_precompile_headers(${target} PRIVATE ${TOLVANE_PCH_CORE})
    elseif(kind STREQUAL "gui")
        target_precompile_headers(${target} PRIVATE ${TOLVANE_PCH_GUI})
    elseif(kind STREQUAL "test-core")
        target_precompile_headers(${target} PRIVATE ${TOLVANE_PCH_CORE} ${TOLVANE_PCH_TEST})
    elseif(kind STREQUAL "test-gui")
        target_precompile_headers(${target} PRIVATE ${TOLVANE_PCH_GUI} ${TOLVANE_PCH_TEST})
    else()
        message(FATAL_ERROR "tolvane_precompile: unknown kind ${kind}")
    endif()
endfunction()

# tolvane_reuse_precompiled(target from): the test executables share their main library's header
# instead of building one each.
function(tolvane_reuse_precompiled target from)
    if(TOLVANE_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
