#include "app/LanguageChoice.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// The locales that gettext reads a list of; only LANGUAGE is a list, the others name one locale each.
QStringList AskedLocales(const LocaleEnvironment& environment)
{
    // Unlike gettext, LANGUAGE counts in the "C" locale too: it exists there to keep ASCII terminals readable, and
    // the game draws its own texts in Unicode. A LANGUAGE set on purpose should win.
    if (!environment.Language.isEmpty())
        return environment.Language.split(u':', Qt::SkipEmptyParts);
    for (const QString* locale : { &environment.LcAll, &environment.LcMessages, &environment.Lang })
        if (!locale->isEmpty())
            return { *locale };
    return {};
}

// "de_AT.UTF-8@euro" without its code set and modifier: "de_AT".
QString WithoutCodeSetAndModifier(const QString& locale)
{
    static const QRegularExpression codeSetOrModifier(QStringLiteral("[.@]"));
    const qsizetype end = locale.indexOf(codeSetOrModifier);
    return end < 0 ? locale : locale.left(end);
}

} // namespace

LocaleEnvironment ReadLocaleEnvironment()
{
    return { qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
        qEnvironmentVariable("LANG") };
}

QString ChooseLanguage(const LocaleEnvironment& environment, const QStringList& offered)
{
    for (const QString& asked : AskedLocales(environment)) {
        const QString territorial = WithoutCodeSetAndModifier(asked);
        const QString language = territorial.section(u'_', 0, 0);
        for (const QString& candidate : { territorial, language })
            if (offered.contains(candidate))
                return candidate;
    }
    return SourceLanguage;
}

} // namespace velmora
