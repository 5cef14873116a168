/*
 * Replaces a file by renaming a finished copy over it with the C rename call, and names the
 * hidden, per-process file that such a copy is built in.
 */
#include "model/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestrix {

QString FileReplacement::moveOver(const QString& finished, const QString& target) {
    // rename(2) replaces the target atomically; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) == 0) return {};
    // errno is read straight after the failed call, before anything else can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString FileReplacement::buildingPathFor(const QString& target) {
    const QFileInfo info(target);
    // Example: "/a/Show.kestrix" in process 412 gives "/a/.Show.building-412.kestrix".
    return info.absoluteDir().filePath(QStringLiteral(".%1.building-%2.%3")
                                           .arg(info.completeBaseName())
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(info.suffix()));
}

}  // namespace kestrix
