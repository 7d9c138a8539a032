#pragma once

#include "assets/ResourcePack.h"

#include <QImage>
#include <QString>

namespace velmora::packtool {

// Opens the pack at `path` or stops with a fault saying why it is missing or damaged.
void openOrFail(ResourcePack& pack, const QString& path);

// The payload of entry `index`, or a fault naming the entry and what is wrong with it.
QByteArray readOrFail(ResourcePack& pack, const QString& path, qsizetype index);

// Entry `index` decoded as a picture, or a fault naming the entry.
QImage decodeOrFail(ResourcePack& pack, const QString& path, qsizetype index);

// "1 picture", "2 pictures".
QString pictureCount(qsizetype count);

// How a fault names entry `index` of `pack`.
QString entryLabel(const ResourcePack& pack, qsizetype index);

} // namespace velmora::packtool
