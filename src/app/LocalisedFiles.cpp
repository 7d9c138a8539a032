/*
 * Builds the names of per-language files and, in the other direction, reads the languages back out
 * of the names found in a folder.
 */
#include "app/LocalisedFiles.h"

#include "app/LanguageChoice.h"

#include <QDir>

namespace velmora {

namespace {

const QString LanguageSeparator = QStringLiteral("_");

} // namespace

QString LocalisedFileName(const QString& stem, const QString& extension, const QString& language)
{
    if (language == SourceLanguage)
        return stem + extension;
    return stem + LanguageSeparator + language + extension;
}

QStringList LanguagesWithFile(const QString& folder, const QString& stem, const QString& extension)
{
    QStringList languages { SourceLanguage };
    const QString prefix = stem + LanguageSeparator;
    const QStringList names = QDir(folder).entryList({ prefix + QStringLiteral("*") + extension }, QDir::Files);
    for (const QString& name : names) {
        // The language is what stands between prefix and extension: velmora_de.qm has 13
        // characters, and 13 - 8 - 3 leaves the 2 of "de".
        const QString language = name.mid(prefix.size(), name.size() - prefix.size() - extension.size());
        if (!language.isEmpty())
            languages.append(language);
    }
    return languages;
}

} // namespace velmora
