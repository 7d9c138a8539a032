#include "keep/KeptPictureFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

const QString FolderName = QStringLiteral("Velmora");
const QString NameFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
const QString PictureEnding = QStringLiteral(".png");

} // namespace

QString KeptPicturesFolder(const QString& picturesPath)
{
    return QDir(picturesPath).filePath(FolderName);
}

QString KeptPictureName(const QDateTime& when, int copy)
{
    const QString stem = QStringLiteral("%1 %2").arg(FolderName, when.toString(NameFormat));
    return (copy > 1 ? QStringLiteral("%1 %2").arg(stem).arg(copy) : stem) + PictureEnding;
}

QString FreeKeptPicturePath(const QString& folder, const QDateTime& when)
{
    const QDir dir(folder);
    int copy = 1;
    while (QFileInfo::exists(dir.filePath(KeptPictureName(when, copy))))
        ++copy;
    return dir.filePath(KeptPictureName(when, copy));
}

QStringList KeptPicturesNewestFirst(const QString& folder)
{
    // The ending is compared by hand: a name filter matches every file's name through a regular expression, which
    // cost most of the gallery's opening on a folder of a thousand pictures.
    std::vector<std::pair<QDateTime, QString>> dated;
    QDirIterator files(folder, QDir::Files | QDir::Readable);
    while (files.hasNext()) {
        // Each file's time is asked once: the sort compares each many times.
        const QFileInfo file = files.nextFileInfo();
        if (file.fileName().endsWith(PictureEnding, Qt::CaseInsensitive))
            dated.emplace_back(file.lastModified(), file.absoluteFilePath());
    }
    std::ranges::sort(dated, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(dated.size()));
    for (const auto& [time, path] : dated)
        paths << path;
    return paths;
}

bool DeleteKeptPicture(const QString& path)
{
    QFile file(path);
    return file.moveToTrash() || file.remove();
}

int DeleteEveryKeptPicture(const QString& folder)
{
    const QStringList pictures = KeptPicturesNewestFirst(folder);
    return static_cast<int>(std::ranges::count_if(pictures, [](const QString& path) { return !DeleteKeptPicture(path); }));
}

} // namespace velmora
