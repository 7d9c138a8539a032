#pragma once

#include <QImage>

#include <vector>

namespace velmora {

// `picture` at half its width and height, each pixel the rounded mean of the two by two it stands for: a plain box
// filter, which is what a smooth scale to exactly half gives, at a fraction of its cost. Premultiplied ARGB32 and
// RGB32 pictures of even sides keep their format; any other picture is scaled smoothly. Null for a picture under two
// pixels a side.
QImage Halved(const QImage& picture);

// Halved copies of one picture, each halved again from the one before, made as they are first wanted and kept while
// the picture stays the same: for a picture worked on at many reduced sizes in turn.
class HalvingChain {
public:
    // The smallest of `picture` and its halvings that is at least `size` in both directions.
    const QImage& atLeast(const QImage& picture, QSize size);

private:
    qint64 m_key = 0;
    std::vector<QImage> m_halves;
};

} // namespace velmora
