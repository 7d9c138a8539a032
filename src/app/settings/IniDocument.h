#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {

// The text of a settings file as the INI library reads it, able to give back the same text with changed keys. Its
// comments, other sections and other keys survive, and a text the library cannot read back whole is never given.
class IniDocument {
public:
    // Reads `text`. A NUL byte, where the library would stop reading, is taken as a line break, so the keys on
    // both sides of it are all read; such a text is then never written back (see text()).
    explicit IniDocument(const QByteArray& text = {});
    ~IniDocument();
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The key's value as written; nothing when the key is missing.
    std::optional<std::string> value(const char* section, const char* key) const;
    // The key's whole-number value; nothing when the key is missing or its value is not a whole number.
    std::optional<int> readInteger(const char* section, const char* key) const;
    // Sets the key, creating the section and the key where needed.
    void writeInteger(const char* section, const char* key, int value);

    // Every section, key and value the library sees, in a fixed order, to tell whether two readings agree.
    using Entry = std::tuple<std::string, std::string, std::string>;
    std::vector<Entry> entries() const;

    // Why this document cannot be written without losing part of what it was read from; empty when it can.
    const QString& unsavedReason() const { return m_unsavedReason; }
    // The text to write: the document with its changes. Nothing, with the reason in `why`, when the text would not
    // read back as this document or the text it came from cannot be written back whole.
    std::optional<QByteArray> text(QString& why) const;

private:
    struct Library;

    std::unique_ptr<Library> m_library;
    QByteArray m_tail;
    bool m_tailLeads = false;
    bool m_hadSignature = false;
    QString m_unsavedReason;
};

} // namespace velmora
