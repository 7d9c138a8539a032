#pragma once

#include "platform/Bitmap.h"
#include "platform/animations/AnimatedProperty.h"
#include "platform/animations/TimedAnimation.h"

#include <QString>

#include <vector>

namespace velmora {

// Plays the frames of a picture strip into a picture property of its target (TBitmapListAnimation). The strip holds
// AnimationCount frames of equal size, left to right and then row by row, in AnimationRowCount rows of
// ceil(AnimationCount / AnimationRowCount) frames. Frame k is shown from k / AnimationCount of the way on, and a run
// ends on the last frame.
class BitmapListAnimation : public TimedAnimation {
public:
    BitmapListAnimation(Clock& clock, Node& target)
        : TimedAnimation(clock, target)
    {
    }

    const Bitmap& animationBitmap() const { return m_strip; }
    void setAnimationBitmap(const Bitmap& strip);
    int animationCount() const { return m_count; }
    void setAnimationCount(int count);
    int animationRowCount() const { return m_rows; }
    void setAnimationRowCount(int rows);

    const QString& propertyName() const { return m_propertyName; }
    // Binds the animation to the target's picture property of that name (see bitmapPropertySetter).
    void setPropertyName(const QString& name);
    // Binds the animation to any picture setter instead of a named property.
    void setSetter(BitmapSetter setter) { m_setter = std::move(setter); }

    // The frames cut from the strip, each reading the strip's pixels in place (a strip whose decoding is deferred is
    // decoded at the first call); empty when the strip, count or row count cannot make a frame of a pixel.
    const std::vector<Bitmap>& frames() const;
    // The frame shown at `fraction` (0 … 1) of a run.
    int frameAt(double fraction) const;

protected:
    void prepareRun() override;
    void applyFraction(double fraction) override;

private:
    void cutFrames() const;

    Bitmap m_strip;
    int m_count = 0;
    int m_rows = 1;
    QString m_propertyName;
    BitmapSetter m_setter;
    mutable std::vector<Bitmap> m_frames;
    mutable bool m_framesCut = false;
    int m_shownFrame = -1;
};

} // namespace velmora
