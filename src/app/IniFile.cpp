#include "app/IniFile.h"

#include "app/IniInteger.h"

#include <QFile>
#include <QSaveFile>

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

namespace velmora {

namespace {

// Far above any settings file this game writes; a bigger file is something else and is left alone.
constexpr qint64 MaxSettingsFileBytes = 1024 * 1024;

const QByteArray Utf8Signature("\xEF\xBB\xBF");

bool isEntryLine(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    return !trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#';
}

// Where the text after the last section or key begins (0 when there is none).
qsizetype endOfLastEntry(const QByteArray& text)
{
    qsizetype end = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        lineEnd = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (isEntryLine(QByteArrayView(text).sliced(lineStart, lineEnd - lineStart)))
            end = lineEnd;
        lineStart = lineEnd;
    }
    return end;
}

} // namespace

struct IniFile::Document {
    CSimpleIniA ini;
};

IniFile::IniFile(QString path)
    : m_path(std::move(path))
    , m_document(std::make_unique<Document>())
{
    m_document->ini.SetSpaces(false);
    QFile file(m_path);
    if (!file.exists())
        return;
    if (file.size() > MaxSettingsFileBytes || !file.open(QIODevice::ReadOnly)) {
        m_writable = false;
        return;
    }
    const QByteArray text = file.read(MaxSettingsFileBytes + 1);
    if (file.error() != QFileDevice::NoError || text.size() > MaxSettingsFileBytes) {
        m_writable = false;
        return;
    }

    // The INI reader keeps a comment only when a section or key follows it, so whatever stands after the last
    // entry (closing remarks, or a file of nothing but comments) is kept aside verbatim and put back on saving.
    const qsizetype bodyEnd = endOfLastEntry(text);
    const QByteArray body = text.first(bodyEnd);
    m_tail = text.sliced(bodyEnd);
    m_tailLeads = bodyEnd == 0;
    m_hadSignature = body.startsWith(Utf8Signature);
    if (m_document->ini.LoadData(body.constData(), static_cast<size_t>(body.size())) < 0) {
        m_document->ini.Reset();
        m_writable = false;
    }
}

IniFile::~IniFile() = default;

std::optional<int> IniFile::readInteger(const char* section, const char* key) const
{
    const char* value = m_document->ini.GetValue(section, key, nullptr);
    if (!value)
        return std::nullopt;
    return ParseIniInteger(value);
}

void IniFile::writeInteger(const char* section, const char* key, int value)
{
    m_document->ini.SetValue(section, key, std::to_string(value).c_str());
    m_changed = true;
}

bool IniFile::save()
{
    if (!m_changed)
        return true;
    if (!m_writable)
        return false;

    std::string entries;
    if (m_document->ini.Save(entries, m_hadSignature) < 0)
        return false;
    QByteArray text;
    if (m_tailLeads) {
        text = m_tail;
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
        text += QByteArray::fromStdString(entries);
    } else {
        text = QByteArray::fromStdString(entries) + m_tail;
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace velmora
