#include "app/OpenResourcePack.h"

#include "app/FileLocations.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "overlays/WarningCallout.h"
#include "platform/RegularFile.h"

#include <QDir>

#include <memory>

namespace velmora {

const QString PackMissingText
    = QStringLiteral("Error: expansion pack is missing.\r\nYou need to download the expansion pack.");
const QString PackUnopenableText = QStringLiteral("Error: expansion pack cannot be opened.");
const QString PackDamagedText = QStringLiteral("Error: expansion pack is damaged.");

namespace {

// Without its pack the game cannot start, and a child cannot mend that: the message stays for a grown-up, with the
// place to put the pack right.
void tellPackFault(const GameContext& context, const QString& text, const QString& why, const QString& path)
{
    QString shown = text;
    if (text != PackMissingText)
        shown += QStringLiteral("\r\n(%1)").arg(why);
    shown += QStringLiteral("\r\n\r\nThe game looked for it here:\r\n") + BreakablePath(path);
    WarningCallout(context).ShowLastingWarning(shown);
    ReportToStandardError(QStringLiteral("expansion pack %1: %2").arg(QDir::toNativeSeparators(path), why));
}

} // namespace

bool OpenResourcePack(const GameContext& context)
{
    const QString path = CombinePath(context.state.ResourceFolder, PackFileName());
    auto pack = std::make_shared<ResourcePack>();
    switch (pack->open(path)) {
    case PackOpenStatus::Missing:
        tellPackFault(context, PackMissingText, pack->failureReason(), path);
        return false;
    case PackOpenStatus::Unopenable:
        tellPackFault(context, PackUnopenableText, pack->failureReason(), path);
        return false;
    case PackOpenStatus::Damaged:
        tellPackFault(context, PackDamagedText, pack->failureReason(), path);
        return false;
    case PackOpenStatus::Opened:
        context.state.Pack = std::move(pack);
        // Pictures of an earlier pack are not this pack's.
        context.state.LoadedPictures.clear();
        return true;
    }
    return false;
}

} // namespace velmora
