// libFuzzer target: any bytes as a settings file. Reads it, writes the worn items into it and takes the text that
// would be saved; that text must read back as what was read plus the new values, keep every comment, and give the
// same lines again when it is saved once more. A text that cannot be written back whole must be refused, never
// shortened.
#include "FuzzCheck.h"

#include "app/settings/IniDocument.h"
#include "app/settings/IniLines.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <strings.h>

namespace {

constexpr char Section[] = "SavedSettings";
constexpr std::array<const char*, 8> Keys { "load_all_saved_settings", "selected_hairstyle", "selected_mask",
    "selected_makeup", "selected_hat", "selected_earrings", "selected_necklace", "selected_dress" };

// Section and key names compare without case, as the settings library compares them.
bool isWrittenKey(const velmora::IniDocument::Entry& entry)
{
    const std::string& key = std::get<1>(entry);
    return strcasecmp(std::get<0>(entry).c_str(), Section) == 0
        && std::any_of(Keys.begin(), Keys.end(), [&key](const char* k) { return strcasecmp(key.c_str(), k) == 0; });
}

// The lines that say something: the library may add or drop blank lines, nothing else.
QList<QByteArrayView> linesWithText(const QByteArray& text)
{
    QList<QByteArrayView> lines;
    for (const velmora::IniLine& line : velmora::SplitIniLines(text))
        if (line.kind != velmora::IniLineKind::Blank)
            lines.append(line.text);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    velmora::IniDocument document(original);
    const std::vector<velmora::IniDocument::Entry> before = document.entries();

    // The values come from the input too, so that every key sees -1, 0, large and negative numbers.
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const int value = size == 0 ? -1 : static_cast<std::int8_t>(data[k % size]);
        document.writeInteger(Section, Keys[k], value);
    }
    QString why;
    const std::optional<QByteArray> text = document.text(why);
    if (!text) {
        FUZZ_CHECK(!why.isEmpty());
        return 0;
    }
    FUZZ_CHECK(original.indexOf('\0') < 0);

    velmora::IniDocument again(*text);
    FUZZ_CHECK(again.unsavedReason().isEmpty());
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const int value = size == 0 ? -1 : static_cast<std::int8_t>(data[k % size]);
        FUZZ_CHECK(again.readInteger(Section, Keys[k]) == value);
    }
    // Nothing that was read is lost, except the old values of the keys just written; a section read without keys
    // may have gained some.
    const std::vector<velmora::IniDocument::Entry> after = again.entries();
    const auto hasSection = [&after](const std::string& section) {
        return std::any_of(after.begin(), after.end(), [&section](const auto& e) { return std::get<0>(e) == section; });
    };
    for (const velmora::IniDocument::Entry& entry : before) {
        if (std::get<1>(entry).empty() && std::get<2>(entry).empty())
            FUZZ_CHECK(hasSection(std::get<0>(entry)));
        else
            FUZZ_CHECK(isWrittenKey(entry) || std::binary_search(after.begin(), after.end(), entry));
    }

    // Every comment a person wrote is still there.
    const QList<QByteArrayView> savedLines = linesWithText(*text);
    for (const velmora::IniLine& line : velmora::SplitIniLines(original))
        if (line.kind == velmora::IniLineKind::Comment)
            FUZZ_CHECK(savedLines.contains(line.text));

    // Saving the saved text again changes no line that says something.
    QString whyAgain;
    const std::optional<QByteArray> textAgain = again.text(whyAgain);
    FUZZ_CHECK(textAgain && linesWithText(*textAgain) == savedLines);
    return 0;
}
