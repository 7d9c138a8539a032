#include "overlays/PrivacyPolicyResources.h"

#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace velmora {

namespace {

// A logo or a drawing beside the text; never a photograph's worth of memory.
constexpr PictureLimits PolicyPictureLimits { MaxPolicyPictureBytes, 64, QSize(2048, 2048) };

// The canonical path of the file `name` stands for inside `folder`, or nothing when it lies elsewhere.
QString PathInside(const QString& folder, const QUrl& name)
{
    const bool local = name.isLocalFile() || (name.scheme().isEmpty() && name.host().isEmpty());
    if (!local || name.path().isEmpty())
        return {};
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return {};
    const QString given = name.isLocalFile() ? name.toLocalFile() : name.path();
    // The system reads a path only up to a NUL, so a name holding one would be checked as one file and opened as
    // another; no picture of ours has a control character in its name.
    if (std::any_of(given.cbegin(), given.cend(), [](QChar c) { return c.unicode() < 0x20; }))
        return {};
    // Links are followed first: one inside the folder that leads out of it leads out.
    const QString canonical = QFileInfo(QDir(canonicalFolder).filePath(given)).canonicalFilePath();
    if (!canonical.startsWith(canonicalFolder + u'/'))
        return {};
    return canonical;
}

} // namespace

QImage RefusedPolicyPicture()
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    return pixel;
}

QVariant LoadPrivacyPolicyResource(const QString& resourceFolder, int type, const QUrl& name)
{
    // A refusal is an empty answer, never none: given none, the document would go and read the file itself.
    if (type != QTextDocument::ImageResource)
        return QByteArray();
    const QString path = PathInside(resourceFolder, name);
    if (path.isEmpty())
        return RefusedPolicyPicture();
    const PictureRead picture = ReadPictureFile(path, PolicyPictureLimits);
    if (!picture.problem.isEmpty())
        return RefusedPolicyPicture();
    return picture.picture;
}

bool OpensInSystemBrowser(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid()
        && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") || scheme == QStringLiteral("mailto"));
}

} // namespace velmora
