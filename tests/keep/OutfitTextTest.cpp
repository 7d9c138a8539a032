/*
 * Turns an outfit into text and back, then hands the reader texts that are each wrong in one way.
 * Both tests start from the same outfit, in which no field has its default, so a field that was
 * dropped or left unread shows up as a difference. The bad texts are mostly made from the good one
 * by changing a single field, which ties each expected reading to that one change.
 */
#include "game/ItemCatalogue.h"
#include "keep/OutfitText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace velmora {
namespace {

ItemCatalogue Catalogue()
{
    ItemCatalogue catalogue = MakeItemCatalogue();
    CardTypeTable table;
    // The table is dropped on return, so this call matters for what it does to the catalogue. Its
    // size is a whole number of pages of cards.
    BuildCardTypeTable(catalogue, table,
        PageCountFor(CatalogueItemCount(catalogue), catalogue::CardsPerPage) * catalogue::CardsPerPage);
    return catalogue;
}

// An outfit that sets every field away from its default.
Outfit EveryFieldSet(const ItemCatalogue& catalogue)
{
    Outfit outfit;
    outfit.Hairstyle = catalogue[icHairstyle].First + 22;
    outfit.SpecialHairstyle = catalogue[icHairstyle].First + 22;
    outfit.Dress = catalogue[icDress].First + 3;
    outfit.DressBeforeCostume = catalogue[icDress].First + 7;
    outfit.SpecialDressShown = true;
    outfit.Mask = catalogue[icMask].First + 1;
    outfit.Makeup = catalogue[icMakeup].First + 16;
    outfit.Earrings = catalogue[icEarrings].First + 4;
    outfit.Necklace = catalogue[icNecklace].First + 9;
    outfit.Hat = catalogue[icHat].First + 8;
    outfit.Hair = { true, qRgb(0x12, 0x34, 0x56) };
    // Switched off but with a colour of its own: the text has to carry the colour even while it is
    // not shown.
    outfit.Eyes = { false, qRgb(0xfe, 0xdc, 0xba) };
    outfit.Skin = { true, qRgb(0x80, 0x40, 0x20) };
    // In doubles this sum is 0.30000000000000004, not 0.3, and the comparison after reading is
    // exact. A text with too few digits would fail here and on the third below.
    outfit.HairHue = 0.1 + 0.2;
    outfit.SkinShade = 1.0 / 3;
    outfit.SkinSepia = 0.7;
    outfit.DarkSkinOpacity = 0.25;
    return outfit;
}

TEST(OutfitText, EveryFieldComesBackExactly)
{
    const ItemCatalogue catalogue = Catalogue();
    const Outfit outfit = EveryFieldSet(catalogue);
    const ReadOutfit read = ReadOutfitText(OutfitText(outfit), catalogue);
    ASSERT_EQ(read.Reading, OutfitReading::Read);
    EXPECT_EQ(read.Worn, outfit);
}

TEST(OutfitText, TextsThatAreNotAWholeOutfitOfThisVersionCannotBeWorn)
{
    const ItemCatalogue catalogue = Catalogue();
    const QString good = OutfitText(EveryFieldSet(catalogue));
    // The space after the name keeps "dress" from matching a longer field name that begins the
    // same way. A name that matches nothing leaves the text good, and its case then fails.
    const auto replaced = [&good](const char* from, const QString& to) {
        QStringList fields = good.split(QStringLiteral("; "));
        for (QString& field : fields)
            if (field.startsWith(QLatin1String(from) + QLatin1Char(' ')))
                field = to;
        return fields.join(QStringLiteral("; "));
    };
    // A real item, but of the wrong category: the hairstyle case is refused although the number
    // exists in the catalogue.
    const int firstDress = catalogue[icDress].First + 1;
    const std::pair<QString, OutfitReading> cases[] = {
        { QString(), OutfitReading::Missing },
        { QStringLiteral("   "), OutfitReading::Missing },
        { good.left(good.size() / 2), OutfitReading::Damaged },
        { replaced("version", QStringLiteral("version 2")), OutfitReading::Newer },
        { replaced("version", QStringLiteral("version x")), OutfitReading::Damaged },
        { replaced("hairstyle", QStringLiteral("hairstyle %1").arg(firstDress)), OutfitReading::Damaged },
        { replaced("dress", QStringLiteral("dress -1")), OutfitReading::Damaged },
        { replaced("hat", QStringLiteral("hat 9999")), OutfitReading::Damaged },
        { replaced("hair_colour", QStringLiteral("hair_colour on red")), OutfitReading::Damaged },
        { replaced("skin_shade", QStringLiteral("skin_shade nan")), OutfitReading::Damaged },
        { replaced("special_dress_shown", QStringLiteral("special_dress_shown 2")), OutfitReading::Damaged },
        { good + QStringLiteral("; mask 3"), OutfitReading::Damaged },
        { QStringLiteral("\u00ff\u00fe garbage"), OutfitReading::Damaged },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadOutfitText(text, catalogue).Reading, expected) << text.toStdString();
}

} // namespace
} // namespace velmora
