/*
 * Reads and decodes pack pictures on a helper thread, and lets the thread that calls take() join
 * in the decoding. The helper fills the lists and counts down m_read; from then on both draw
 * indexes from m_next until none is left. The results are collected only after the join.
 */
#include "assets/EarlyDecode.h"

#include "assets/ResourcePack.h"

#include <algorithm>
#include <numeric>

namespace velmora {

// The helper starts during construction, so the members it uses must be declared before m_helper.
EarlyDecode::EarlyDecode(QString packPath, std::vector<QString> names)
    : m_packPath(std::move(packPath))
    , m_names(std::move(names))
    , m_helper([this] { readAndDecode(); })
{
}

EarlyDecode::~EarlyDecode() { take(); }

void EarlyDecode::readAndDecode()
{
    ResourcePack pack;
    std::vector<std::pair<QString, QByteArray>> read;
    if (pack.open(m_packPath) == PackOpenStatus::Opened)
        for (const QString& name : m_names)
            if (PackRead entry = pack.readEntry(name); entry.status == PackReadStatus::Read)
                read.emplace_back(name, std::move(entry.bytes));
    // The biggest first, so that no thread is left with a big picture when the other is done.
    std::stable_sort(
        read.begin(), read.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    // Rebuilt in sorted order without the unread entries, so that one index means the same picture
    // in all three lists.
    m_names.clear();
    for (auto& [name, bytes] : read) {
        m_names.push_back(name);
        m_encoded.push_back(std::move(bytes));
    }
    m_decoded.resize(m_encoded.size());
    // Reached even when the pack did not open, as take() would otherwise wait forever. The lists
    // must have their final size by now.
    m_read.count_down();
    decodeUntilDone();
}

void EarlyDecode::decodeUntilDone()
{
    for (std::size_t i = m_next++; i < m_encoded.size(); i = m_next++)
        m_decoded[i].loadFromStream(m_encoded[i]);
}

std::vector<NamedPicture> EarlyDecode::take()
{
    if (m_taken)
        return {};
    m_taken = true;
    m_read.wait();
    decodeUntilDone();
    m_helper.join();
    std::vector<NamedPicture> pictures;
    // A picture that failed to decode is left out, so fewer may come back than were named.
    for (std::size_t i = 0; i < m_decoded.size(); ++i)
        if (!m_decoded[i].isEmpty())
            pictures.emplace_back(m_names[i], std::move(m_decoded[i]));
    m_encoded.clear();
    m_decoded.clear();
    return pictures;
}

} // namespace velmora
