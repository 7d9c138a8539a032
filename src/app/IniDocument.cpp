#include "app/IniDocument.h"

#include "app/IniInteger.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>

namespace velmora {

namespace {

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

struct IniDocument::Library {
    Library() { ini.SetSpaces(false); }

    CSimpleIniA ini;
};

IniDocument::IniDocument(const QByteArray& original)
    : m_library(std::make_unique<Library>())
{
    QByteArray text = original;
    if (text.contains('\0')) {
        text.replace('\0', '\n');
        m_unsavedReason = QStringLiteral("it holds a NUL byte, which the settings library cannot read past");
    }

    // The library keeps a comment only when a section or key follows it, so whatever stands after the last entry
    // (closing remarks, or a file of nothing but comments) is kept aside verbatim and put back on saving.
    const qsizetype bodyEnd = endOfLastEntry(text);
    const QByteArray body = text.first(bodyEnd);
    m_tail = text.sliced(bodyEnd);
    m_tailLeads = bodyEnd == 0;
    m_hadSignature = body.startsWith(Utf8Signature);
    if (m_library->ini.LoadData(body.constData(), static_cast<size_t>(body.size())) < 0) {
        m_library->ini.Reset();
        m_unsavedReason = QStringLiteral("the settings library cannot read it");
    }
}

IniDocument::~IniDocument() = default;

std::optional<std::string> IniDocument::value(const char* section, const char* key) const
{
    const char* value = m_library->ini.GetValue(section, key, nullptr);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

std::optional<int> IniDocument::readInteger(const char* section, const char* key) const
{
    const std::optional<std::string> text = value(section, key);
    if (!text)
        return std::nullopt;
    return ParseIniInteger(*text);
}

void IniDocument::writeInteger(const char* section, const char* key, int value)
{
    m_library->ini.SetValue(section, key, std::to_string(value).c_str());
}

std::vector<IniDocument::Entry> IniDocument::entries() const
{
    std::vector<Entry> all;
    CSimpleIniA::TNamesDepend sections;
    m_library->ini.GetAllSections(sections);
    for (const auto& section : sections) {
        CSimpleIniA::TNamesDepend keys;
        m_library->ini.GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) {
            CSimpleIniA::TNamesDepend values;
            m_library->ini.GetAllValues(section.pItem, key.pItem, values);
            for (const auto& value : values)
                all.emplace_back(section.pItem, key.pItem, value.pItem);
        }
        if (keys.empty())
            all.emplace_back(section.pItem, std::string(), std::string());
    }
    std::sort(all.begin(), all.end());
    return all;
}

std::optional<QByteArray> IniDocument::text(QString& why) const
{
    if (!m_unsavedReason.isEmpty()) {
        why = m_unsavedReason;
        return std::nullopt;
    }
    std::string entriesText;
    if (m_library->ini.Save(entriesText, m_hadSignature) < 0) {
        why = QStringLiteral("the settings library cannot write it");
        return std::nullopt;
    }
    QByteArray text;
    if (m_tailLeads) {
        text = m_tail;
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
        text += QByteArray::fromStdString(entriesText);
    } else {
        text = QByteArray::fromStdString(entriesText) + m_tail;
    }

    // Some texts the library reads in a way it cannot write back (odd section names, keys that look like
    // comments); writing such a text would lose what a person wrote, so it is checked by reading it again.
    if (IniDocument(text).entries() != entries()) {
        why = QStringLiteral("the settings library cannot write it back as it read it");
        return std::nullopt;
    }
    return text;
}

} // namespace velmora
