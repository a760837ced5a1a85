#pragma once

#include <QString>

struct GameCheckRequest
{
    QString bootFile;
    QString defaultsFolder; // empty: looked for beside the configuration
    bool json = false;
    qint64 maxFileSize = 0;
};

// `tolvane check --game`: what XVM itself does with a configuration, every finding and then
// the verdict. Returns 0 when XVM loads it, 1 when it drops it, 2 when it cannot be checked.
int runGameCheck(const GameCheckRequest &request);
