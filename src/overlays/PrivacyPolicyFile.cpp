/*
 * Turns a policy file into HTML for display in three steps, a bounded read, decoding to text and a
 * markup check on the decoded text, and stops at the first that fails with a translated reason in
 * its place.
 */
#include "overlays/PrivacyPolicyFile.h"

#include "overlays/PolicyMarkupShape.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace velmora {

PrivacyPolicyDocument ReadPrivacyPolicy(const QString& path)
{
    const SmallFileRead file = ReadSmallRegularFile(path, MaxPrivacyPolicyBytes);
    // A missing file is told apart first, so it gets its own wording rather than the general
    // refusal below.
    if (file.open.refusal == FileRefusal::Missing)
        return { {}, QCoreApplication::translate("Reasons", "file not found") };
    if (!file.open.ok())
        return { {}, QCoreApplication::translate("Reasons", "cannot be opened (%1)").arg(file.open.reason) };
    if (!file.whole)
        return { {}, QCoreApplication::translate("Reasons", "larger than %1 bytes").arg(MaxPrivacyPolicyBytes) };
    QStringDecoder decoder = QStringDecoder::decoderForHtml(file.bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    QString html = decoder.decode(file.bytes);
    const QString shape = PolicyMarkupProblem(html);
    if (!shape.isEmpty())
        return { {}, shape };
    return { std::move(html), {} };
}

} // namespace velmora
