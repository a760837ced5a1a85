#pragma once

class OptionsSet;
class TMainActions;

// Makes every command of the option table checkable, groups the commands of one choice, and
// keeps their check marks on the values of `options`: set now and again whenever the option's
// group changes, however it changed. Choosing a command applies it to `options` through the
// table, except where the table leaves the handler to the command's owner.
void registerOptionCommands(TMainActions &actions, OptionsSet &options);
