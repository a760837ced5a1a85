#include "FuzzFile.h"
#include "FuzzInput.h"

#include "associations/DesktopRegistration.h"

#include <QDir>
#include <QFileInfo>

// The editing of the user's mimeapps.list: registering (without the desktop's tools, so the
// list is edited here) and unregistering over any text in both places the list may be.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString config = QFileInfo(writeFuzzFile(QStringLiteral("config/mimeapps.list"),
                                                   fuzzBytes(data, size)))
                               .absolutePath();
    const QString dataHome =
        QFileInfo(writeFuzzFile(QStringLiteral("data/applications/mimeapps.list"),
                                fuzzBytes(data, size)))
            .absolutePath()
            .chopped(QStringLiteral("/applications").size());
    const QString noTools = QFileInfo(writeFuzzFile(QStringLiteral("tools/none"), "")).absolutePath();
    const TDesktopRegistration registration({dataHome, config},
                                            QStringLiteral("/usr/bin/tolvane"), {noTools});
    (void)registration.Register();
    (void)registration.Unregister();
    return 0;
}
