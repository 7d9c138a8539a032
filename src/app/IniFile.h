#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace velmora {

// A settings file that a person may also edit by hand. Its comments, other sections and other keys survive a save,
// and a save replaces the old file whole or not at all.
class IniFile {
public:
    // Reads the file at `path`. A missing file reads as empty. A file that exists but cannot be read, or is too large
    // to be a settings file, reads as empty and can never be saved over: what was not seen cannot be kept.
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // The key's whole-number value; nothing when the key is missing or its value is not a whole number.
    std::optional<int> readInteger(const char* section, const char* key) const;
    // Sets the key, creating the section and the key where needed. Nothing reaches the disk before save().
    void writeInteger(const char* section, const char* key, int value);
    // True once writeInteger has been called.
    bool hasChanges() const { return m_changed; }

    // Writes the document through a temporary file in the same folder that then replaces the old one. Does nothing
    // when nothing was written. False when the file could not be replaced; the old file is then untouched.
    bool save();

private:
    struct Document;

    QString m_path;
    std::unique_ptr<Document> m_document;
    QByteArray m_tail;
    bool m_tailLeads = false;
    bool m_hadSignature = false;
    bool m_writable = true;
    bool m_changed = false;
};

} // namespace velmora
