/*
 * Keeps the fixed table of the four associated file types in static storage and returns it as a
 * span, so its pointers stay valid for the whole run.
 */
#include "associations/FileTypes.h"

namespace {
constexpr RFileType fileTypes[] = {
    {u".xc", u"XVM.SimpleConfigFile", u"application/x-xvm-simple-config",
     u"XVM configuration file"},
    {u".xvmconf", u"XVM.ConfigFile", u"application/x-xvm-config", u"XVM configuration"},
    {u".sample", u"XVM.Sample", u"application/x-xvm-sample", u"XVM configuration sample"},
    {u".tolvane", u"TOLVANE.ConfigFile", u"application/x-tolvane-config", u"Tolvane settings file"},
};
} // namespace

std::span<const RFileType> associatedFileTypes()
{
    return fileTypes;
}
