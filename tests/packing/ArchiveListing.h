#pragma once

#include "packing/SevenZip.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the 7-Zip engine itself says an archive holds: each file's path and method, from its
// technical listing. Empty when the engine is missing or cannot read the archive.
inline QMap<QString, QString> listArchive(const QString &archive)
{
    QMap<QString, QString> methods;
    const QString engine = findSevenZip();
    if (engine.isEmpty())
        return methods;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(engine,
                  {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return methods;
    // The listing opens with the archive's own block; files follow after the "----------" line.
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList lines = text.mid(text.indexOf(QStringLiteral("\n----------"))).split(u'\n');
    QString path;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("Path = ")))
            path = line.mid(7);
        else if (line.startsWith(QStringLiteral("Method = ")) && !path.isEmpty())
            methods.insert(path, line.mid(9));
    }
    return methods;
}

// The text of one file inside an archive, as the engine extracts it.
inline QByteArray extractFromArchive(const QString &archive, const QString &path)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(findSevenZip(), {QStringLiteral("e"), QStringLiteral("-so"),
                                   QStringLiteral("-spd"), QStringLiteral("--"), archive, path});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}
