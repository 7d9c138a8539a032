#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velmora {

// The folder the kept pictures go in, inside the pictures folder `picturesPath`.
QString KeptPicturesFolder(const QString& picturesPath);

// The file name of a picture kept at `when`: "Velmora 2026-12-15 18-04-31.png"; the `copy`th picture of the same
// second (2 and up) gets " 2", " 3" … before the ".png".
QString KeptPictureName(const QDateTime& when, int copy = 1);

// The first name for a picture kept at `when` that no file in `folder` has yet, as a whole path.
QString FreeKeptPicturePath(const QString& folder, const QDateTime& when);

// The PNG files in `folder` (by their ending; folders and files of other kinds are passed over), the newest first by
// the time they were last written, then by name. None when the folder is missing or cannot be read.
QStringList KeptPicturesNewestFirst(const QString& folder);

// Puts the file at `path` in the desktop's trash, or removes it where there is no trash; true when it is gone.
bool DeleteKeptPicture(const QString& path);

// Deletes every kept picture in `folder` as DeleteKeptPicture does; returns how many could not be deleted.
int DeleteEveryKeptPicture(const QString& folder);

} // namespace velmora
