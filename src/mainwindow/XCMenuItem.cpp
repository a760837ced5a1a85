/*
 * Holds the out-of-line destructor of the run-time menu entry.
 */
#include "mainwindow/XCMenuItem.h"

TXCMenuItem::~TXCMenuItem() = default;
