/*
 * Binds the Syntax menu's actions to options: the three scheme actions form one choice over
 * syntaxScheme, and the folding, indent-mark and special-character actions are on/off switches of
 * their own options.
 */
#include "mainwindow/SyntaxCommands.h"

#include "mainwindow/OptionCommands.h"

void registerSyntaxCommands(TMainActions &actions)
{
    registerOptionChoice(actions, "aSynScheme", &TOptions::syntaxScheme,
                         {{"aSyntaxTolvane", ssTolvane},
                          {"aSyntaxJavaScript", ssJavaScript},
                          {"aSyntaxPython", ssPython}});
    registerOptionSwitch(actions, "aCodeFolding", &TOptions::codeFolding);
    registerOptionSwitch(actions, "aDisplayLeftIndents", &TOptions::leftIndents);
    registerOptionSwitch(actions, "aDisplaySpecChar", &TOptions::specialCharacters);
}
