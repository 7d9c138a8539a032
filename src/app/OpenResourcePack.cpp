#include "app/OpenResourcePack.h"

#include "app/FileLocations.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "overlays/WarningCallout.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace velmora {

const char* const PackMissingText
    = QT_TRANSLATE_NOOP("Callout", "Error: expansion pack is missing.\r\nYou need to download the expansion pack.");
const char* const PackUnopenableText = QT_TRANSLATE_NOOP("Callout", "Error: expansion pack cannot be opened.");
const char* const PackDamagedText = QT_TRANSLATE_NOOP("Callout", "Error: expansion pack is damaged.");

namespace {

// Without its pack the game cannot start, and a child cannot mend that: the message stays for a grown-up, with the
// place to put the pack right.
void tellPackFault(const GameContext& context, const char* text, const QString& why, const QString& path)
{
    QString shown = QCoreApplication::translate("Callout", text);
    // A missing pack's reason only says again that it is missing.
    if (text != PackMissingText)
        shown += QStringLiteral("\r\n(%1)").arg(why);
    shown += QStringLiteral("\r\n\r\n") + QCoreApplication::translate("Callout", "The game looked for it here:")
        + QStringLiteral("\r\n") + BreakablePath(path);
    WarningCallout(context).ShowLastingWarning(shown);
    ReportToStandardError(QStringLiteral("expansion pack %1: %2").arg(QDir::toNativeSeparators(path), why));
}

} // namespace

bool OpenResourcePack(const GameContext& context)
{
    const QString path = ResourcePackPath(context.state.ResourceFolder);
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

QString ResourcePackPath(const QString& resourceFolder)
{
    return CombinePath(resourceFolder, PackFileName());
}

} // namespace velmora
