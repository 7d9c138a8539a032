#include "keep/PictureKeeper.h"

#include "dressup/OutfitDresser.h"
#include "game/GameContext.h"
#include "game/SoundNames.h"
#include "game/WarningTicks.h"
#include "icons/ToolPanel.h"
#include "keep/DollPicture.h"
#include "keep/KeepControls.h"
#include "keep/KeptPictureFiles.h"
#include "keep/OutfitText.h"
#include "keep/PictureSaver.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/PathAnimation.h"

#include <QCoreApplication>

#include <utility>

namespace velmora {

namespace {

// The flash lasts this many ticks of the kept-picture timer, fading, while the picture shrinks into the icon.
constexpr int FlashTicks = 12;
// The shrinking picture starts at this share of the view's height.
constexpr double PictureStartShare = 0.8;

QDateTime LocalNow(const GameContext& context)
{
    return context.devices.Time ? context.devices.Time->now() : QDateTime::currentDateTime();
}

} // namespace

void PictureKeeper::Bind() const
{
    m_context.clicks.Register(&Controls::SavePictureIconRectangle, [this] { SavePictureIconRectangleClick(); });
    m_keep.KeptPictureTimer->onTimer = [this] { KeptPictureTimerTimer(); };
    auto iconsTick = std::move(m_keep.KeepIconsTimer->onTimer);
    m_keep.KeepIconsTimer->onTimer = [this, iconsTick = std::move(iconsTick)] {
        if (iconsTick)
            iconsTick();
        ShowKeptPictureIcons();
    };
}

bool PictureKeeper::KeyDown(GameKey key) const
{
    if (key != GameKey::Save)
        return false;
    SavePictureIconRectangleClick();
    return true;
}

bool PictureKeeper::SavePictureIconRectangleClick() const
{
    GameState& state = m_context.state;
    if (state.OverlayState != osPlay || state.GalleryOpen || !state.KeptOutfit || !PictureMayBeKept(m_context) || m_saver.busy())
        return false;
    DollPictureParts parts = TakeDollPictureParts(m_context);
    if (parts.Background.isNull())
        return false;
    RectangleNode& shrinking = *m_keep.KeptPictureRectangle;
    shrinking.editFillBitmap() = Bitmap();
    // Everything is put together on the saver's thread: even the small copy that shrinks (made the size it starts at,
    // as the shrinking redraws it every tick) reads the room's picture and hers all over, which held this frame up
    // for longer than a child would miss; it comes a frame or two into the flash.
    const QString folder = KeptPicturesFolder(state.PicturesPath);
    const qreal previewScale = state.ViewHeight * PictureStartShare / parts.Background.height();
    m_saver.start({ std::move(parts), OutfitText(WornOutfit(m_context)), folder, LocalNow(m_context),
        m_context.devices.FileWrites, previewScale });
    RectangleNode& flash = *m_keep.KeptPictureFlashRectangle;
    flash.setSize(state.ViewWidth, state.ViewHeight);
    flash.setPosition({ 0, 0 });
    flash.setOpacity(1);
    flash.setVisible(true);
    shrinking.setVisible(true);
    state.KeptPictureFlashTicks = FlashTicks;
    m_keep.KeptPictureTimer->setEnabled(true);
    KeptPictureTimerTimer();
    m_context.RequestEffect(KeptPictureEffect);
    return true;
}

void PictureKeeper::KeptPictureTimerTimer() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (state.KeptPictureFlashTicks > 0) {
        const double left = double(state.KeptPictureFlashTicks) / FlashTicks;
        m_keep.KeptPictureFlashRectangle->setOpacity(left * left);
        // The picture shrinks from the middle of the view into the gallery icon, or the tools icon with the panel
        // closed.
        const Node& target = ui.GalleryIconRectangle->visible() ? *ui.GalleryIconRectangle : *ui.ToolsIconRectangle;
        const QPointF end(target.x() + target.width() / 2, target.y() + target.height() / 2);
        const QPointF start(state.ViewWidth / 2, state.ViewHeight / 2);
        RectangleNode& picture = *m_keep.KeptPictureRectangle;
        if (picture.fill().bitmap.isEmpty())
            if (std::optional<QImage> preview = m_saver.takePreview())
                picture.editFillBitmap() = Bitmap(std::move(*preview));
        const Bitmap& bitmap = picture.fill().bitmap;
        const double height = state.ViewHeight * PictureStartShare * left;
        const double width = bitmap.height() > 0 ? height * bitmap.width() / bitmap.height() : 0;
        const QPointF centre = end + (start - end) * left;
        picture.setSize(width, height);
        picture.setPosition({ centre.x() - width / 2, centre.y() - height / 2 });
        --state.KeptPictureFlashTicks;
    } else {
        m_keep.KeptPictureFlashRectangle->setVisible(false);
        m_keep.KeptPictureRectangle->setVisible(false);
    }
    if (const std::optional<KeptPictureResult> result = m_saver.takeResult(); result && !result->Failure.isEmpty())
        m_context.ShowWarning(result->Failure, WarningTicksLong);
    if (state.KeptPictureFlashTicks == 0 && !m_saver.busy()) {
        m_keep.KeptPictureFlashRectangle->setVisible(false);
        m_keep.KeptPictureRectangle->setVisible(false);
        m_keep.KeptPictureTimer->setEnabled(false);
    }
}

void PictureKeeper::ShowKeptPictureIcons() const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const bool withPanel = state.OverlayState == osPlay && state.ToolsPanelOpen && !state.GalleryOpen;
    const auto show = [&state](RectangleNode& icon, const PathAnimation& flight, int id, bool shown) {
        // While the panel's icons fly, their flights decide.
        if (flight.running() || shown == icon.visible())
            return;
        if (shown) {
            const IconPressState& home = state.IconPress[static_cast<std::size_t>(id)];
            icon.setPosition({ home.HomeX, home.HomeY });
        }
        icon.setVisible(shown);
    };
    // The save icon gives way to the colour controls, which open where it stands.
    const bool colourControlsOpen = ui.ColorPanel->visible() || ui.HueTrackBar->visible()
        || ui.BlackSkinTrackBar->visible() || ui.FaceSepiaTrackBar->visible();
    show(*ui.SavePictureIconRectangle, *ui.SavePictureIconRectanglePathAnimation, SavePictureIconId,
        withPanel && PictureMayBeKept(m_context) && !colourControlsOpen);
    show(*ui.GalleryIconRectangle, *ui.GalleryIconRectanglePathAnimation, GalleryIconId, withPanel);
}

} // namespace velmora
