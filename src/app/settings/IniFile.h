#pragma once

#include "app/settings/IniDocument.h"
#include "platform/FileReplacement.h"

#include <QString>

#include <optional>

namespace velmora {

// A settings file that a person may also edit by hand. Its comments, other sections and other keys survive a save,
// and a save replaces the old file whole or not at all.
class IniFile {
public:
    // Far above any settings file this game writes; a bigger file is something else and is left alone.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    // Reads the file at `path` without ever waiting on it. A missing file reads as empty. A file that is not a
    // regular file, cannot be read, is too large to be a settings file or cannot be read whole reads as what
    // could be seen of it (perhaps nothing) and is never saved over: what was not seen cannot be kept.
    explicit IniFile(QString path);

    // The key's whole-number value; nothing when the key is missing or its value is not a whole number.
    std::optional<int> readInteger(const char* section, const char* key) const
    {
        return m_document.readInteger(section, key);
    }
    // True when the file holds the key, whatever its value.
    bool hasKey(const char* section, const char* key) const { return m_document.value(section, key).has_value(); }
    // Sets the key, creating the section and the key where needed. Nothing reaches the disk before save().
    void writeInteger(const char* section, const char* key, int value);

    // Why a save would fail, as far as can be told without writing the file: the file's own state, and a folder
    // that does not exist or takes no new file. Empty when a save should go through. Names the path at fault.
    QString saveProblem() const;

    // Writes the document through a temporary file in the same folder that then replaces the old one (see
    // ReplaceFileWhole; `calls` write it). Does nothing when nothing was written. Returns why the file could not be
    // replaced (naming the path at fault; the old file is then untouched), or nothing when it was replaced or needed
    // no writing.
    QString save(const FileWriteCalls& calls = SystemFileWriteCalls());

    // What reading the file gave: its text, and why it must not be saved over.
    struct ReadSettings;

private:
    IniFile(QString path, const ReadSettings& read);
    QString folderProblem() const;

    QString m_path;
    IniDocument m_document;
    QString m_readProblem;
    bool m_changed = false;
};

} // namespace velmora
