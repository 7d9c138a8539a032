/*
 * Keeps undo and redo as two lists of whole outfits, the nearest step at the back of each, with
 * KeptOutfit as the outfit that new changes are compared with.
 */
#include "keep/OutfitHistory.h"

namespace velmora {

namespace {

void PushBack(KeepState& keep, const Outfit& outfit)
{
    keep.UndoOutfits.push_back(outfit);
    if (keep.UndoOutfits.size() > HistorySteps)
        keep.UndoOutfits.pop_front();
}

} // namespace

void StartHistory(KeepState& keep, const Outfit& now)
{
    keep.UndoOutfits.clear();
    keep.RedoOutfits.clear();
    keep.KeptOutfit = now;
}

bool RecordOutfit(KeepState& keep, const Outfit& now)
{
    if (!keep.KeptOutfit) {
        StartHistory(keep, now);
        return false;
    }
    if (*keep.KeptOutfit == now)
        return false;
    // The old outfit has to be pushed before KeptOutfit is overwritten below.
    PushBack(keep, *keep.KeptOutfit);
    keep.RedoOutfits.clear();
    keep.KeptOutfit = now;
    return true;
}

std::optional<Outfit> StepBack(KeepState& keep, const Outfit& now)
{
    // KeptOutfit stays as it was, here and in StepForward; until the caller updates it,
    // RecordOutfit compares with the outfit from before the step.
    if (keep.UndoOutfits.empty())
        return std::nullopt;
    Outfit back = keep.UndoOutfits.back();
    keep.UndoOutfits.pop_back();
    keep.RedoOutfits.push_back(now);
    return back;
}

std::optional<Outfit> StepForward(KeepState& keep, const Outfit& now)
{
    if (keep.RedoOutfits.empty())
        return std::nullopt;
    Outfit forward = keep.RedoOutfits.back();
    keep.RedoOutfits.pop_back();
    PushBack(keep, now);
    return forward;
}

} // namespace velmora
