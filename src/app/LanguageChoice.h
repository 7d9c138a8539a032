#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The language the game's texts are written in: it needs no translation file.
inline const QString SourceLanguage = QStringLiteral("en");

// The locale variables a desktop reads to choose the language of messages.
struct LocaleEnvironment {
    QString Language; // LANGUAGE: a colon-separated list, the most wanted first
    QString LcAll;
    QString LcMessages;
    QString Lang;
};

// The locale variables of this process.
LocaleEnvironment ReadLocaleEnvironment();

// The first language of `offered` that `environment` asks for, read as message catalogues are: the LANGUAGE list when
// it is set, otherwise the first set one of LC_ALL, LC_MESSAGES and LANG; an entry such as "de_AT.UTF-8@euro" asks for
// "de_AT" and then "de". SourceLanguage when nothing asked for is offered.
QString ChooseLanguage(const LocaleEnvironment& environment, const QStringList& offered);

} // namespace velmora
