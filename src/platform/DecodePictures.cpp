#include "platform/DecodePictures.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace velmora {

std::vector<Bitmap> DecodePictures(const std::vector<QByteArray>& encoded)
{
    std::vector<Bitmap> decoded(encoded.size());
    // The biggest first, so that no core is left with a big picture when the others are done.
    std::vector<std::size_t> order(encoded.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return encoded[a].size() > encoded[b].size(); });
    std::atomic<std::size_t> next { 0 };
    const auto work = [&] {
        for (std::size_t i = next++; i < order.size(); i = next++)
            decoded[order[i]].loadFromStream(encoded[order[i]]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < std::min(cores, order.size()); ++helper)
        helpers.emplace_back(work);
    work();
    helpers.clear(); // waits for the last pictures
    return decoded;
}

} // namespace velmora
