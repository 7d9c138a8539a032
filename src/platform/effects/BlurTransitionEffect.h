#pragma once

#include "platform/Bitmap.h"
#include "platform/HalvedPicture.h"
#include "platform/effects/CachedEffect.h"

#include <QRect>

#include <utility>

namespace velmora {

// A transition from the picture to a Target picture (TBlurTransitionEffect): as Progress runs from 0 to 100 the
// picture blurs more and more while the target, stretched over the same area, fades in over it. Progress 0 shows
// the picture unchanged, 100 the target alone.
class BlurTransitionEffect final : public CachedEffect {
public:
    // The blur radius at Progress 100, as a fraction of the picture's longer side.
    static constexpr double MaxBlurFraction = 0.04;

    double progress() const { return m_progress; }
    // Clamped to 0 … 100; a value that is not a number is ignored.
    void setProgress(double progress);
    const Bitmap& target() const { return m_target; }
    // The picture to arrive at (a copy sharing the pixels); an empty target fades the picture out.
    void setTarget(const Bitmap& target);
    // A blurring, cross-fading picture is worked out at most MaxWorkSide pixels on its longer side.
    double workScale(QSize pixels) const override;

    static constexpr int MaxWorkSide = 800;

protected:
    QImage render(const QImage& source) const override;

private:
    // The target stretched to `size`, kept while target and size stay the same.
    const QImage& scaledTarget(QSize size) const;
    // Where `source` or the target stretched over it is not clear; kept while both stay the same.
    QRect visiblePart(const QImage& source) const;

    double m_progress = 0;
    Bitmap m_target;
    mutable QImage m_scaledTarget;
    mutable qint64 m_scaledTargetKey = 0;
    // The picture under the transition halved, to blur from while it blurs far.
    mutable HalvingChain m_halvings;
    mutable QRect m_visiblePart;
    mutable std::pair<qint64, qint64> m_visiblePartKeys { 0, 0 };
};

} // namespace velmora
