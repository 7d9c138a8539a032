#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace velmora {

// The most one picture of the policy may hold; far above a logo, far below what would starve the game.
inline constexpr qint64 MaxPolicyPictureBytes = 4 * 1024 * 1024;

// What a refused picture shows: one transparent pixel. The browser cannot size a picture it got nothing for, and
// given only a width for it (`<img width=100>` beside a table) its layout never ends.
QImage RefusedPolicyPicture();

// What the privacy window's browser may load for the policy: a picture (`type` a QTextDocument::ResourceType) named
// by a relative or file: address inside `resourceFolder`, read as a bounded regular file, as a picture. Anything else
// (a stylesheet, another scheme, a file outside the folder or reached through a link out of it, a FIFO, a device,
// a picture too large) is refused at once: a picture with RefusedPolicyPicture, anything else with an empty answer.
QVariant LoadPrivacyPolicyResource(const QString& resourceFolder, int type, const QUrl& name);

// True for a link that the system's browser may open (http, https, mailto); every other link does nothing.
bool OpensInSystemBrowser(const QUrl& link);

} // namespace velmora
