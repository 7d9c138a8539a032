#include "app/settings/IniFile.h"

#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace velmora {

struct IniFile::ReadSettings {
    QByteArray text;
    QString problem; // why the file must not be saved over; empty when it may
};

namespace {

constexpr qint64 BytesPerMiB = 1024 * 1024;

QString atPath(const QString& path, const QString& why)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
}

IniFile::ReadSettings readSettingsText(const QString& path)
{
    const SmallFileRead read = ReadSmallRegularFile(path, IniFile::MaxBytes);
    if (read.open.refusal == FileRefusal::Missing)
        return {};
    if (!read.open.ok())
        return { {}, atPath(path, read.open.reason) };
    if (!read.whole) {
        const QString why = QCoreApplication::translate("Reasons", "it is larger than %1 MiB");
        return { {}, atPath(path, why.arg(IniFile::MaxBytes / BytesPerMiB)) };
    }
    return { read.bytes, {} };
}

} // namespace

IniFile::IniFile(QString path)
    : IniFile(path, readSettingsText(path))
{
}

IniFile::IniFile(QString path, const ReadSettings& read)
    : m_path(std::move(path))
    , m_document(read.text)
    , m_readProblem(read.problem)
{
    if (m_readProblem.isEmpty() && !m_document.unsavedReason().isEmpty())
        m_readProblem = atPath(m_path, m_document.unsavedReason());
}

void IniFile::writeInteger(const char* section, const char* key, int value)
{
    m_document.writeInteger(section, key, value);
    m_changed = true;
}

QString IniFile::folderProblem() const
{
    const QFileInfo file(m_path);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // The nearest thing on the way that exists is what stands in the folder's place.
        QString existing = folder;
        while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
            existing = QFileInfo(existing).absolutePath();
        if (QFileInfo(existing).isDir())
            return atPath(
                folder, QCoreApplication::translate("Reasons", "the folder does not exist and cannot be made"));
        return atPath(existing, QCoreApplication::translate("Reasons", "a file stands where a folder must be"));
    }
    if (file.exists() && !file.isWritable())
        return atPath(m_path, QCoreApplication::translate("Reasons", "the file is read-only"));
    // A save writes a new file beside the old one first, so the folder itself must take a new file.
    QTemporaryFile probe(QDir(folder).filePath(file.fileName() + QStringLiteral(".XXXXXX")));
    if (!probe.open())
        return atPath(folder,
            QCoreApplication::translate("Reasons", "the folder cannot be written (%1)").arg(probe.errorString()));
    return {};
}

QString IniFile::saveProblem() const
{
    return m_readProblem.isEmpty() ? folderProblem() : m_readProblem;
}

QString IniFile::save(const FileWriteCalls& calls)
{
    if (!m_changed)
        return {};
    if (!m_readProblem.isEmpty())
        return m_readProblem;
    QString why;
    const std::optional<QByteArray> text = m_document.text(why);
    if (!text)
        return atPath(m_path, why);

    // A read-only file is the person's wish, kept even though the folder would let it be replaced.
    const QString folderFault = folderProblem();
    if (!folderFault.isEmpty())
        return folderFault;
    return ReplaceFileWhole(m_path, *text, calls);
}

} // namespace velmora
