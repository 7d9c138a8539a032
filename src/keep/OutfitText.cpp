/*
 * Turns an outfit into one line of named fields and back. Both directions walk the same tables of
 * names and member pointers, so a field added to a table is written and read alike, while the
 * version and the special dress flag are handled by hand. Reading first splits the text into a map
 * of names and values, then checks the version, and only then fills an outfit. It is all or
 * nothing: one missing or unfit field refuses the whole text.
 */
#include "keep/OutfitText.h"

#include "game/ItemCatalogue.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

// One worn item of the outfit: its name in the text, where it lives in the outfit, its category, and whether a
// doll always wears one.
struct ItemField {
    QLatin1StringView Name;
    int Outfit::*Item;
    ItemCategory Category;
    bool Always;
};

// The names are part of the stored text: renaming one, or adding a row, makes pictures kept
// earlier read as Damaged unless the version is handled too.
constexpr std::array<ItemField, 9> ItemFields { {
    { QLatin1StringView("hairstyle"), &Outfit::Hairstyle, icHairstyle, true },
    { QLatin1StringView("dress"), &Outfit::Dress, icDress, true },
    { QLatin1StringView("mask"), &Outfit::Mask, icMask, false },
    { QLatin1StringView("makeup"), &Outfit::Makeup, icMakeup, false },
    { QLatin1StringView("earrings"), &Outfit::Earrings, icEarrings, false },
    { QLatin1StringView("necklace"), &Outfit::Necklace, icNecklace, false },
    { QLatin1StringView("hat"), &Outfit::Hat, icHat, false },
    { QLatin1StringView("special_hairstyle"), &Outfit::SpecialHairstyle, icHairstyle, false },
    { QLatin1StringView("dress_before_costume"), &Outfit::DressBeforeCostume, icDress, false },
} };

struct ColourField {
    QLatin1StringView Name;
    OutfitColour Outfit::*Colour;
};

constexpr std::array<ColourField, 3> ColourFields { {
    { QLatin1StringView("hair_colour"), &Outfit::Hair },
    { QLatin1StringView("eye_colour"), &Outfit::Eyes },
    { QLatin1StringView("skin_colour"), &Outfit::Skin },
} };

struct NumberField {
    QLatin1StringView Name;
    double Outfit::*Number;
};

constexpr std::array<NumberField, 4> NumberFields { {
    { QLatin1StringView("hair_hue"), &Outfit::HairHue },
    { QLatin1StringView("skin_shade"), &Outfit::SkinShade },
    { QLatin1StringView("skin_sepia"), &Outfit::SkinSepia },
    { QLatin1StringView("dark_skin_opacity"), &Outfit::DarkSkinOpacity },
} };

constexpr QLatin1StringView VersionName { "version" };
// Fields stand on one line, apart by "; ": the PNG reader's header texts come back with their line breaks folded.
const QString FieldSeparator = QStringLiteral("; ");
constexpr QLatin1StringView SpecialDressName { "special_dress_shown" };
// A colour is written "#aarrggbb".
constexpr qsizetype ArgbTextLength = 9;
// The numbers keep every digit a double needs to come back the same.
constexpr int NumberDigits = 17;

// An absent field arrives here as an empty string, which toInt refuses, so missing and malformed
// numbers end the same way.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool ItemFits(const ItemCatalogue& catalogue, const ItemField& field, int item)
{
    // -1 stands for nothing worn, which is refused for the hairstyle and the dress, the two fields
    // marked Always.
    if (item == -1)
        return !field.Always;
    // A number without a category in the catalogue fails just like one from the wrong category.
    const std::optional<ItemCategory> category = CategoryOfItem(catalogue, item);
    return category && *category == field.Category;
}

// "on #aarrggbb" or "off #aarrggbb".
std::optional<OutfitColour> ColourOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2 || (parts[0] != QLatin1String("on") && parts[0] != QLatin1String("off")))
        return std::nullopt;
    // QColor also takes colour names and shorter forms such as "#rgb", so the length and the
    // leading # are checked as well. "on #ff102030" passes; "on red" does not.
    const QColor colour = QColor::fromString(parts[1]);
    if (!colour.isValid() || parts[1].size() != ArgbTextLength || !parts[1].startsWith(QLatin1Char('#')))
        return std::nullopt;
    return OutfitColour { parts[0] == QLatin1String("on"), colour.rgba() };
}

// Every field of the outfit from the text's lines; nothing when one is missing or does not fit.
std::optional<Outfit> OutfitOf(const QHash<QString, QString>& lines, const ItemCatalogue& catalogue)
{
    Outfit outfit;
    for (const ItemField& field : ItemFields) {
        const std::optional<int> item = WholeNumber(lines.value(QString(field.Name)));
        if (!item || !ItemFits(catalogue, field, *item))
            return std::nullopt;
        outfit.*field.Item = *item;
    }
    for (const ColourField& field : ColourFields) {
        const std::optional<OutfitColour> colour = ColourOf(lines.value(QString(field.Name)));
        if (!colour)
            return std::nullopt;
        outfit.*field.Colour = *colour;
    }
    for (const NumberField& field : NumberFields) {
        bool ok = false;
        const double number = lines.value(QString(field.Name)).toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return std::nullopt;
        outfit.*field.Number = number;
    }
    const std::optional<int> special = WholeNumber(lines.value(QString(SpecialDressName)));
    if (!special || (*special != 0 && *special != 1))
        return std::nullopt;
    outfit.SpecialDressShown = *special == 1;
    return outfit;
}

} // namespace

QString OutfitText(const Outfit& outfit)
{
    QStringList lines { QStringLiteral("%1 %2").arg(VersionName).arg(OutfitTextVersion) };
    for (const ItemField& field : ItemFields)
        lines << QStringLiteral("%1 %2").arg(field.Name).arg(outfit.*field.Item);
    lines << QStringLiteral("%1 %2").arg(SpecialDressName).arg(outfit.SpecialDressShown ? 1 : 0);
    for (const ColourField& field : ColourFields) {
        const OutfitColour& colour = outfit.*field.Colour;
        // The alpha is written too, giving for example "hair_colour on #ff102030". A colour that
        // is off is still written, so its value survives the round trip.
        lines << QStringLiteral("%1 %2 %3")
                     .arg(field.Name, colour.On ? QStringLiteral("on") : QStringLiteral("off"),
                         QColor::fromRgba(colour.Colour).name(QColor::HexArgb));
    }
    // With 17 significant digits 0.1 is written as 0.10000000000000001, which reads back as the
    // same double.
    for (const NumberField& field : NumberFields)
        lines << QStringLiteral("%1 %2").arg(field.Name).arg(outfit.*field.Number, 0, 'g', NumberDigits);
    return lines.join(FieldSeparator);
}

ReadOutfit ReadOutfitText(const QString& text, const ItemCatalogue& catalogue)
{
    // The default result is Missing, so a picture without the text chunk is told apart from one
    // whose text is broken.
    if (text.trimmed().isEmpty())
        return {};
    QHash<QString, QString> lines;
    // Splitting at the bare ";" and trimming each part makes the blank after it optional.
    for (const QString& field : text.split(FieldSeparator.trimmed(), Qt::SkipEmptyParts)) {
        const QString line = field.trimmed();
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // A part needs a name and a value: "dress 12" has its space at 5, while "dress" alone
        // gives -1. A name that comes twice is refused rather than letting one value win.
        if (space <= 0 || lines.contains(line.left(space)))
            return { OutfitReading::Damaged, {} };
        lines.insert(line.left(space), line.mid(space + 1).trimmed());
    }
    const std::optional<int> version = WholeNumber(lines.value(QString(VersionName)));
    if (!version || *version < 1)
        return { OutfitReading::Damaged, {} };
    // This has to come before the fields are read: a newer text may have other fields and would
    // otherwise be called Damaged.
    if (*version > OutfitTextVersion)
        return { OutfitReading::Newer, {} };
    // The order of the fields does not matter here, and names that no table knows are ignored.
    const std::optional<Outfit> outfit = OutfitOf(lines, catalogue);
    if (!outfit)
        return { OutfitReading::Damaged, {} };
    return { OutfitReading::Read, *outfit };
}

} // namespace velmora
