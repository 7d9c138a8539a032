#include "app/settings/IniDocument.h"

#include "app/settings/IniInteger.h"
#include "app/settings/IniLines.h"

#include <QCoreApplication>

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>

namespace velmora {

namespace {

const QByteArray Utf8Signature("\xEF\xBB\xBF");

// Where the text after the last section or key begins (0 when there is none).
qsizetype endOfLastEntry(const QList<IniLine>& lines)
{
    qsizetype end = 0;
    for (const IniLine& line : lines)
        if (line.kind == IniLineKind::Entry)
            end = line.end;
    return end;
}

qsizetype entryLineCount(const QList<IniLine>& lines)
{
    return std::count_if(
        lines.cbegin(), lines.cend(), [](const IniLine& line) { return line.kind == IniLineKind::Entry; });
}

// Only lines before the last entry count: what stands after it is kept aside verbatim.
bool hasUnkeptLineBefore(const QList<IniLine>& lines, qsizetype bodyEnd)
{
    return std::any_of(lines.cbegin(), lines.cend(),
        [bodyEnd](const IniLine& line) { return line.kind == IniLineKind::Unkept && line.end <= bodyEnd; });
}

// Every named section stands on a line of its own, and so does every key's value.
qsizetype linesOfEntries(const std::vector<IniDocument::Entry>& entries)
{
    qsizetype lines = 0;
    std::string section;
    bool first = true;
    for (const auto& [name, key, value] : entries) {
        if (first || name != section)
            lines += name.empty() ? 0 : 1;
        first = false;
        section = name;
        lines += key.empty() && value.empty() ? 0 : 1;
    }
    return lines;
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
        m_unsavedReason = QCoreApplication::translate(
            "Reasons", "it holds a NUL byte, which the settings library cannot read past");
    }
    // The signature belongs to the whole file, in front of everything, wherever the entries and kept text go. An
    // editor may have added it to a file that had one: a doubled signature is still only the signature.
    m_hadSignature = text.startsWith(Utf8Signature);
    while (text.startsWith(Utf8Signature))
        text.remove(0, Utf8Signature.size());

    // The library keeps a comment only when a section or key follows it, so whatever stands after the last entry
    // (closing remarks, or a file of nothing but comments) is kept aside verbatim and put back on saving.
    const QList<IniLine> lines = SplitIniLines(text);
    const qsizetype bodyEnd = endOfLastEntry(lines);
    const QByteArray body = text.first(bodyEnd);
    m_tail = text.sliced(bodyEnd);
    // A file of nothing but comments keeps them above the new entries; anything the library cannot read must stay
    // below them, where it is kept aside again on the next reading.
    m_tailLeads = bodyEnd == 0 && !hasUnkeptLineBefore(lines, text.size());
    if (m_library->ini.LoadData(body.constData(), static_cast<size_t>(body.size())) < 0) {
        m_library->ini.Reset();
        m_unsavedReason = QCoreApplication::translate("Reasons", "the settings library cannot read it");
    } else if (m_unsavedReason.isEmpty()
        && (hasUnkeptLineBefore(lines, bodyEnd) || linesOfEntries(entries()) != entryLineCount(lines))) {
        // A line the library skips, or a key or section written twice, would not be written back.
        m_unsavedReason = QCoreApplication::translate("Reasons", "it holds lines the settings library would not keep");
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
    if (m_library->ini.Save(entriesText, false) < 0) {
        why = QCoreApplication::translate("Reasons", "the settings library cannot write it");
        return std::nullopt;
    }
    QByteArray text = m_hadSignature ? Utf8Signature : QByteArray();
    if (m_tailLeads) {
        text += m_tail;
        if (!m_tail.isEmpty() && !m_tail.endsWith('\n'))
            text += '\n';
        text += QByteArray::fromStdString(entriesText);
    } else {
        text += QByteArray::fromStdString(entriesText) + m_tail;
    }

    // Some texts the library reads in a way it cannot write back (odd section names, keys that look like
    // comments); writing such a text would lose what a person wrote, so it is checked by reading it again.
    if (IniDocument(text).entries() != entries()) {
        why = QCoreApplication::translate("Reasons", "the settings library cannot write it back as it read it");
        return std::nullopt;
    }
    return text;
}

} // namespace velmora
