#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The name of a file that comes in one version per language: `stem` + `extension` in the source language,
// `stem` + "_" + language + `extension` in any other ("Velmora_privacy_policy_de.html").
QString LocalisedFileName(const QString& stem, const QString& extension, const QString& language);

// The languages that `folder` holds a version of the file for: the source language first, which needs no file of its
// own, then those whose LocalisedFileName exists there.
QStringList LanguagesWithFile(const QString& folder, const QString& stem, const QString& extension);

} // namespace velmora
