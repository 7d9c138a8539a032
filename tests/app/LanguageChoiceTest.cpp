/*
 * Checks the way from the locale variables to a language, and from there to the privacy policy and
 * the translation that the game uses. ChooseLanguage is tested on plain values against a fixed
 * list, with no files involved. MakeFileLocations and LoadGameTranslation get the same kind of
 * environment but depend on what the resource folder holds, so their tests use temporary folders
 * and the build's own output. Wherever nothing fits, the result is English.
 */
#include "app/LanguageChoice.h"
#include "app/FileLocations.h"
#include "app/GameTranslation.h"
#include "support/HostileFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {
namespace {

// Portuguese is here only with its territory, so the table can tell a whole match from one on the
// language alone.
const QStringList Offered { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR") };

struct ChoiceCase {
    const char* label;
    // Filled by position: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Swapping two fields would still
    // compile and would quietly change what the rows test.
    LocaleEnvironment environment;
    const char* expected;
};

// Makes GoogleTest show the row's label when a case fails.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.label;
}

// An environment in which LANG alone is set, so nothing can take precedence over it.
LocaleEnvironment Lang(const char* lang)
{
    return { {}, {}, {}, QString::fromLatin1(lang) };
}

// "de_DE.UTF-8" loses its code set, de_DE is not offered, and de is. In "it:de_CH:fr" the first
// entry fails and the second gives de, so fr is never reached. The first variable that is set
// decides even when it matches nothing: LC_ALL=C gives en although LANG asks for German.
const ChoiceCase ChoiceCases[] = {
    { "nothing set gives English", {}, "en" },
    { "LANG with territory and code set", Lang("de_DE.UTF-8"), "de" },
    { "a modifier is dropped too", Lang("fr_BE@euro"), "fr" },
    { "a language not offered gives English", Lang("it_IT.UTF-8"), "en" },
    { "C and POSIX give English", Lang("C.UTF-8"), "en" },
    { "a territory offered on its own is taken whole", Lang("pt_BR.UTF-8"), "pt_BR" },
    { "but not for another territory", Lang("pt_PT.UTF-8"), "en" },
    { "LC_MESSAGES before LANG", { {}, {}, QStringLiteral("fr_FR.UTF-8"), QStringLiteral("de_DE.UTF-8") }, "fr" },
    { "LC_ALL before LC_MESSAGES",
        { {}, QStringLiteral("de_AT.UTF-8"), QStringLiteral("fr_FR.UTF-8"), QStringLiteral("fr_FR.UTF-8") }, "de" },
    { "LC_ALL=C wins over LANG", { {}, QStringLiteral("C"), {}, QStringLiteral("de_DE.UTF-8") }, "en" },
    { "LANGUAGE before everything", { QStringLiteral("fr"), QStringLiteral("de_DE.UTF-8"), {}, {} }, "fr" },
    { "LANGUAGE's list is tried in order", { QStringLiteral("it:de_CH:fr"), {}, {}, {} }, "de" },
    { "English asked for first stays English", { QStringLiteral("en_GB:de"), {}, {}, {} }, "en" },
    { "LANGUAGE counts in the C locale", { QStringLiteral("de"), {}, {}, QStringLiteral("C") }, "de" },
    { "a LANGUAGE list that matches nothing does not fall back to LANG",
        { QStringLiteral("it:nl"), {}, {}, QStringLiteral("de_DE.UTF-8") }, "en" },
    { "empty entries in LANGUAGE are skipped", { QStringLiteral("::fr:"), {}, {}, {} }, "fr" },
};

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(LanguageChoiceTest, ReadsTheLocaleAsTheDesktopDoes)
{
    EXPECT_EQ(ChooseLanguage(GetParam().environment, Offered), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoiceTest, ::testing::ValuesIn(ChoiceCases));

// The privacy policy follows the locale among the policies that the resource folder holds, English otherwise.
TEST(LanguageChoice, PrivacyPolicyIsTheOneInTheAskedLanguage)
{
    // The program's path lies directly in this root, so the resource folder made here is the one
    // beside the program.
    QTemporaryDir root;
    const QString resources = root.filePath(QStringLiteral("Velmora_resources"));
    QDir().mkpath(resources);
    // There is no French policy, so the French request below has to fall back to the name without
    // a language.
    for (const char* name : { "Velmora_privacy_policy.html", "Velmora_privacy_policy_de.html" })
        ASSERT_TRUE(WriteFile(QDir(resources).filePath(QString::fromLatin1(name)), "<p>policy</p>"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString program = root.filePath(QStringLiteral("game"));

    EXPECT_EQ(MakeFileLocations(home, program, Lang("de_DE.UTF-8")).PrivacyPolicyPath,
        resources + QStringLiteral("/Velmora_privacy_policy_de.html"));
    EXPECT_EQ(MakeFileLocations(home, program, Lang("fr_FR.UTF-8")).PrivacyPolicyPath,
        resources + QStringLiteral("/Velmora_privacy_policy.html"));
}

// The translations compiled by this build: each one asked for is loaded and translates; an unreadable file, or a
// resource folder without translations, leaves the game in English.
TEST(LanguageChoice, LoadsTheCompiledTranslationThatIsAskedFor)
{
    // Read from the build folder, so the translations have to be built before this test runs.
    const QString built = QStringLiteral(VELMORA_BUILD_DIR "/Velmora_resources");
    for (const char* language : { "de", "fr", "es" }) {
        // A new translator for each language, so that an earlier load cannot answer for a later
        // one.
        QTranslator translator;
        const LocaleEnvironment asked { QString::fromLatin1(language), {}, {}, {} };
        ASSERT_EQ(LoadGameTranslation(translator, built, asked), QString::fromLatin1(language));
        EXPECT_EQ(translator.language(), QString::fromLatin1(language));
        // QTranslator gives an empty string for a text it does not hold. Context and source text
        // have to match the compiled entry exactly, so rewording that title means changing it here
        // too.
        EXPECT_FALSE(translator.translate("PrivacyWindow", "\"Velmora\" Privacy Policy").isEmpty()) << language;
    }

    QTemporaryDir damaged;
    QDir().mkpath(damaged.filePath(QStringLiteral("translations")));
    // The name is the one for German, but the content is no translation data.
    ASSERT_TRUE(WriteFile(damaged.filePath(QStringLiteral("translations/velmora_de.qm")), "not a translation"));
    QTranslator translator;
    // The program installs the translator only when the result differs from SourceLanguage, so a
    // failed load has to return exactly that.
    EXPECT_EQ(LoadGameTranslation(translator, damaged.path(), Lang("de_DE.UTF-8")), SourceLanguage);
    EXPECT_TRUE(translator.isEmpty());

    // Here even the translations folder is absent.
    QTemporaryDir empty;
    EXPECT_EQ(LoadGameTranslation(translator, empty.path(), Lang("de_DE.UTF-8")), SourceLanguage);
}

} // namespace
} // namespace velmora
