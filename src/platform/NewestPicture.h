#pragma once

#include "platform/NewestValue.h"

#include <QImage>

namespace velmora {

// The hand-over of camera pictures from the thread that receives them to the thread that draws them. It holds at
// most one picture: a picture that arrives while the last one still waits replaces it, so the camera thread never
// waits for drawing and the drawing never falls behind the camera.
class NewestPicture {
public:
    // Stores `picture` in place of any waiting one; true when none was waiting (the drawing side must be told).
    bool put(QImage picture) { return !m_pictures.put(std::move(picture)); }
    // Moves the waiting picture into `picture`; false when none waits.
    bool take(QImage& picture) { return m_pictures.take(picture); }
    // Drops a waiting picture.
    void clear()
    {
        // Taken out under the hand-over's lock and freed after it, as a replaced picture is.
        QImage dropped;
        m_pictures.take(dropped);
    }

private:
    NewestValue<QImage> m_pictures;
};

} // namespace velmora
