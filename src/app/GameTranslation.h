#pragma once

#include "app/LanguageChoice.h"

#include <QString>

class QTranslator;

namespace velmora {

// Loads into `translator` the translation of the game's texts that `environment` asks for, among those compiled into
// the resource folder, and returns its language. Returns SourceLanguage, the translator left empty, when none is asked
// for or its file cannot be read.
QString LoadGameTranslation(
    QTranslator& translator, const QString& resourceFolder, const LocaleEnvironment& environment);

} // namespace velmora
