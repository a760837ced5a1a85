#pragma once

#include <QtGlobal>

// How a file's text is stored on disk. The editor always holds Unicode text; this only says
// how bytes are turned into it and back.
enum TXCEncoding : quint8
{
    xeANSI = 0,    // the system's 8-bit code page, no byte-order mark
    xeUnicode = 1, // UTF-16 little-endian with the byte-order mark FF FE
    xeUTF8 = 2,    // UTF-8 with the byte-order mark EF BB BF
    xeDetect = 3,  // not an encoding: the encoding is to be detected from the file
};
