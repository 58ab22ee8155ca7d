#pragma once
// Tool packages made by the tests: a folder tree packed with the real 7z, or a
// ZIP written entry by entry so that it can hold names 7z would never store.
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

typedef std::vector<std::pair<QString, QByteArray>> PackageEntries;

// The description a package carries.
QByteArray AppInfoXml(const QString& name, const QString& version, int language = 0,
                      const QString& imageStem = QStringLiteral("tool"));
// The entries of a complete package of that tool (exe, settings, language, manual, pictures).
PackageEntries GoodPackage(const QString& name, const QString& version, const QByteArray& exe = "#!/bin/sh\nexit 0\n");
// Packs the entries with 7z from a scratch folder (links stored as links with
// linkTarget set on the entry named linkName). Returns the archive path.
QString Make7z(const QString& archive, const PackageEntries& entries, const QString& linkName = QString(),
               const QString& linkTarget = QString());
// Writes a stored ZIP with exactly these entry names.
QString MakeRawZip(const QString& archive, const PackageEntries& entries);
