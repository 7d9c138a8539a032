/*
 * Fills the picture share before the pictures are asked for, first with those decoded earlier,
 * then with pack entries still missing. Entries are read here one by one, and their decoding is
 * handed over as a single batch. Without a pack nothing is shared.
 */
#include "assets/DecodeAhead.h"

#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "platform/DecodePictures.h"

namespace velmora {

std::vector<Bitmap> DecodeAhead(
    const GameContext& context, const std::vector<QString>& names, const std::vector<NamedPicture>& decodedEarly)
{
    GameState& state = context.state;
    ResourcePack* pack = state.Pack.get();
    if (!pack)
        return {};
    std::vector<Bitmap> held;
    for (const auto& [name, picture] : decodedEarly) {
        state.LoadedPictures.keep(name, picture);
        held.push_back(picture);
    }
    std::vector<QString> wanted;
    std::vector<QByteArray> encoded;
    for (const QString& name : names) {
        // Pictures offered above are found here too, as held keeps them shared, so they are not
        // decoded twice.
        if (!state.LoadedPictures.find(name).isEmpty())
            continue;
        PackRead read = pack->readEntry(name);
        if (read.status != PackReadStatus::Read)
            continue;
        // Both lists skip the same names, because the loop below pairs decoded[i] with wanted[i].
        wanted.push_back(name);
        encoded.push_back(std::move(read.bytes));
    }
    std::vector<Bitmap> decoded = DecodePictures(encoded);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        state.LoadedPictures.keep(wanted[i], decoded[i]);
        held.push_back(decoded[i]);
    }
    return held;
}

} // namespace velmora
