#include "platform/effects/BlurTransitionEffect.h"

#include "platform/PictureBlit.h"
#include "platform/VisibleBounds.h"
#include "platform/effects/Blur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr double FullProgress = 100.0;
} // namespace

void BlurTransitionEffect::setProgress(double progress)
{
    if (std::isnan(progress))
        return;
    setParameter(m_progress, std::clamp(progress, 0.0, FullProgress));
}

void BlurTransitionEffect::setTarget(const Bitmap& target)
{
    m_target.assign(target);
    m_scaledTarget = QImage();
    m_scaledTargetKey = 0;
    // A transition that ends lets its target go; the halvings of the picture it blurred go with it, as the next
    // transition starts from another picture.
    if (target.isEmpty())
        m_halvings = HalvingChain();
    parametersChanged();
}

double BlurTransitionEffect::workScale(QSize pixels) const
{
    const int longer = std::max(pixels.width(), pixels.height());
    return longer > MaxWorkSide ? double(MaxWorkSide) / longer : 1.0;
}

const QImage& BlurTransitionEffect::scaledTarget(QSize size) const
{
    if (m_target.isEmpty()) {
        if (m_scaledTarget.size() != size || m_scaledTargetKey != 0) {
            m_scaledTarget = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_scaledTarget.fill(Qt::transparent);
            m_scaledTargetKey = 0;
        }
        return m_scaledTarget;
    }
    if (m_scaledTarget.size() != size || m_scaledTargetKey != m_target.cacheKey()) {
        m_scaledTarget = m_target.image().size() == size
            ? m_target.image()
            : m_target.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledTargetKey = m_target.cacheKey();
    }
    return m_scaledTarget;
}

QRect BlurTransitionEffect::visiblePart(const QImage& source) const
{
    // The picture under a transition stays the same from frame to frame, and so does the target stretched over it.
    const QImage& arrival = scaledTarget(source.size());
    const std::pair<qint64, qint64> keys { source.cacheKey(), arrival.cacheKey() };
    if (keys != m_visiblePartKeys) {
        m_visiblePart = VisibleBounds(source) | VisibleBounds(arrival);
        m_visiblePartKeys = keys;
    }
    return m_visiblePart;
}

QImage BlurTransitionEffect::render(const QImage& source) const
{
    const double mix = m_progress / FullProgress;
    if (mix <= 0)
        return source;
    const QImage& arrival = scaledTarget(source.size());
    if (mix >= 1)
        return arrival;
    const double radius = mix * MaxBlurFraction * std::max(source.width(), source.height());
    // Where neither picture shows anything, and the blur cannot reach, the result stays clear: only the rest is
    // worked out (a hairstyle fills much less than its viewer).
    const int reach = blurReach(radius);
    const QRect work = visiblePart(source).adjusted(-reach, -reach, reach, reach) & source.rect();
    if (work.isEmpty())
        return {};
    // The result covers the work area only, placed where it belongs in the source.
    QImage result(work.size(), QImage::Format_ARGB32_Premultiplied);
    result.setOffset(work.topLeft());
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& nearer = m_halvings.atLeast(source, BlurWorkSize(source.size(), radius));
    if (nearer.size() == source.size()) {
        const QImage blur = blurredReduced(work == source.rect() ? source : source.copy(work), radius);
        drawInBands(painter, blur, QRectF(result.rect()), QRectF(blur.rect()));
    } else {
        // Blurred far, the whole picture is reduced from one of its halvings, kept for the whole transition, rather
        // than from the picture itself on every step; the work area's share of it is drawn.
        const QImage blur = blurredReducedFrom(nearer, source.size(), radius);
        const QTransform toBlur = QTransform::fromScale(
            double(blur.width()) / source.width(), double(blur.height()) / source.height());
        drawInBands(painter, blur, QRectF(result.rect()), toBlur.mapRect(QRectF(work)));
    }
    // Source composition with an opacity is a straight blend: result = old × (1 − mix) + target × mix, so the old
    // picture also fades where the target is transparent.
    painter.setOpacity(mix);
    drawInBands(painter, arrival, QRectF(result.rect()), QRectF(work));
    return result;
}

} // namespace velmora
