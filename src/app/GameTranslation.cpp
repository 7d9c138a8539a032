/*
 * Picks a language among those whose file lies in the translations folder, loads that file into
 * the caller's translator and reports the language, falling back to the source language otherwise.
 */
#include "app/GameTranslation.h"

#include "app/FileLocations.h"
#include "app/LocalisedFiles.h"

#include <QTranslator>

namespace velmora {

namespace {

const QString TranslationsFolderName = QStringLiteral("translations");
const QString TranslationStem = QStringLiteral("velmora");
const QString TranslationExtension = QStringLiteral(".qm");

} // namespace

QString LoadGameTranslation(
    QTranslator& translator, const QString& resourceFolder, const LocaleEnvironment& environment)
{
    const QString folder = CombinePath(resourceFolder, TranslationsFolderName);
    const QString language
        = ChooseLanguage(environment, LanguagesWithFile(folder, TranslationStem, TranslationExtension));
    if (language == SourceLanguage)
        return SourceLanguage;
    // A listed file can still fail to load; the returned language must then match the untranslated
    // texts.
    if (!translator.load(CombinePath(folder, LocalisedFileName(TranslationStem, TranslationExtension, language))))
        return SourceLanguage;
    return language;
}

} // namespace velmora
