#pragma once

#include <QString>

namespace velmora {

// The privacy policy as the privacy window shows it: the document's HTML, or why there is none.
struct PrivacyPolicyDocument {
    QString html;
    QString problem; // empty when the document was read
};

// The most a policy document may hold; anything larger is not the policy the game ships.
inline constexpr qint64 MaxPrivacyPolicyBytes = 1024 * 1024;

// Reads the policy at `path` without ever waiting on it: a FIFO, device or folder there is refused, as is a file
// larger than MaxPrivacyPolicyBytes. The window gives the text to its browser rather than the path, so that the
// browser never opens the file itself. The text is decoded as its own charset declaration says (UTF-8 otherwise).
// A document too deeply nested or with too many elements for the browser is refused too (see PolicyMarkupProblem).
PrivacyPolicyDocument ReadPrivacyPolicy(const QString& path);

} // namespace velmora
