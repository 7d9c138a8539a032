/*
 * Reads Qt translation files as XML and lists what is wrong with their entries, one text per
 * fault. TranslationFaults walks the stream once, remembering the latest context and source text
 * until the translation that belongs to them arrives. Small fixtures built in memory first pin
 * down which faults it finds, and the last test then runs it over the files in the translations
 * folder.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {
namespace {

// The numbers of the placeholders (%1, %L2 …) in `text`.
QSet<QString> Placeholders(const QString& text)
{
    // The L stays outside the captured group, so %L1 and %1 both yield "1".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+)"));
    // A set ignores order and repetition: "%2 – %1" equals "%1: %2", and using %1 twice equals
    // using it once.
    QSet<QString> numbers;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        numbers.insert(match.captured(1));
    return numbers;
}

// What keeps a translation file from being shipped: an entry left unfinished or empty, an entry whose text the code
// no longer has, and a translation whose placeholders are not those of its source text (a missing one loses a value,
// an extra one shows "%3" to the player).
QStringList TranslationFaults(const QByteArray& ts)
{
    QStringList faults;
    QXmlStreamReader xml(ts);
    // Both outlive a turn of the loop, since name, source and translation arrive as separate
    // elements in that order.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name is a view into the reader's own data, so it is compared before readElementText
        // moves the reader on.
        const QStringView element = xml.name();
        if (element == u"name") {
            context = xml.readElementText();
        } else if (element == u"source") {
            // lupdate writes a carriage return as a <byte> element.
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (element == u"translation") {
            const QString where = context + QStringLiteral(": \"") + source + u'"';
            // The attributes belong to the current start element and must be read before
            // readElementText steps past it.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // The first match wins, so an entry gives at most one fault: an unfinished entry with
            // no text is reported as unfinished, not as empty.
            if (type == u"unfinished")
                faults.append(QStringLiteral("unfinished: ") + where);
            else if (type == u"vanished" || type == u"obsolete")
                faults.append(QStringLiteral("no longer in the code: ") + where);
            else if (translation.isEmpty())
                faults.append(QStringLiteral("empty: ") + where);
            else if (Placeholders(translation) != Placeholders(source))
                faults.append(QStringLiteral("placeholders differ: ") + where);
        }
    }
    // A parse error also makes atEnd() true and ends the loop early. Without this check a file cut
    // off in the middle would pass with the faults found so far, perhaps none.
    if (xml.hasError())
        faults.append(QStringLiteral("not readable: ") + xml.errorString());
    return faults;
}

struct FaultCase {
    const char* label;
    const char* message; // one <message> of a context named "Settings"
    const char* fault; // the start of the one fault expected, or "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase; failures then show the label instead of raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.label;
}

const FaultCase FaultCases[] = {
    { "finished", "<source>Camera %1</source><translation>Kamera %1</translation>", "" },
    { "a carriage return between lines",
        "<source>Error:<byte value=\"xd\"/>\n%1</source><translation>Fehler:<byte value=\"xd\"/>\n%1</translation>",
        "" },
    { "placeholders in another order", "<source>%1: %2</source><translation>%2 – %1</translation>", "" },
    { "a localised placeholder counts as its number", "<source>%1 Mb</source><translation>%L1 MB</translation>", "" },
    { "unfinished", "<source>Camera</source><translation type=\"unfinished\">Kamera</translation>", "unfinished" },
    { "vanished", "<source>Camera</source><translation type=\"vanished\">Kamera</translation>", "no longer" },
    { "empty", "<source>Camera</source><translation></translation>", "empty" },
    { "a placeholder lost", "<source>%1 of %2</source><translation>%1 von</translation>", "placeholders differ" },
    { "a placeholder added", "<source>Camera</source><translation>Kamera %1</translation>", "placeholders differ" },
};

class TranslationFaultTest : public ::testing::TestWithParam<FaultCase> { };

TEST_P(TranslationFaultTest, FindsWhatKeepsAFileFromShipping)
{
    // The parameter is just the inside of one message; the wrapping supplies the context name that
    // the fault text must mention.
    const QByteArray ts = QByteArray("<TS version=\"2.1\" language=\"de\"><context><name>Settings</name><message>")
        + GetParam().message + "</message></context></TS>";
    const QStringList faults = TranslationFaults(ts);
    if (*GetParam().fault == '\0') {
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    } else {
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults.first().startsWith(QString::fromLatin1(GetParam().fault))) << faults.first().toStdString();
        EXPECT_TRUE(faults.first().contains(QStringLiteral("Settings: \""))) << "names where it is";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TranslationFaultTest, ::testing::ValuesIn(FaultCases));

// Every language the game ships is there, and each of its files is complete.
TEST(TranslationFiles, EveryShippedLanguageIsComplete)
{
    const QDir folder(QStringLiteral(VELMORA_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({ QStringLiteral("velmora_*.ts") }, QDir::Files);
    // The loop below passes when the folder lists nothing, so the expected languages are asked for
    // by name first.
    for (const char* language : { "de", "fr", "es" })
        EXPECT_TRUE(files.contains(QStringLiteral("velmora_%1.ts").arg(QLatin1String(language)))) << language;
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray ts = file.readAll();
        // For "velmora_de.ts" the part after the first underscore is "de.ts", and dropping three
        // characters leaves "de". A name with a region keeps it, as "pt_BR" would.
        const QString language = name.section(u'_', 1).chopped(3);
        // Catches a file copied for a new language whose language attribute still names the old
        // one.
        EXPECT_TRUE(ts.contains("language=\"" + language.toLatin1() + '"')) << name.toStdString();
        const QStringList faults = TranslationFaults(ts);
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace velmora
