#pragma once

class TMainActions;

// The Syntax highlighting menu: the scheme (one radio group) and the switches of left-indent
// marks, special characters and code folding. Each writes its option; the check marks mirror
// the options, and the main window applies the change to every panel.
void registerSyntaxCommands(TMainActions &actions);
