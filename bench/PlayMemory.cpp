// The most memory the game holds during a minute of play in a 1280 × 720 view, painting every frame, beside the
// most decoded picture memory on screen at any one time. Prints "play_peak_mib" and "play_pictures_mib" lines for the
// benchmark table, and what was played on the error stream.
#include "MemoryView.h"
#include "MinuteOfPlay.h"
#include "Offscreen.h"
#include "PlayFrames.h"
#include "ProcessUsage.h"
#include "VisiblePictures.h"

#include "audio/NullAudioOutput.h"
#include "shell/LargeAllocations.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace velmora::bench;
    PreferOffscreenPlatform();
    // The program's own set-up of the allocator and application object, so that the toolkit's share matches the
    // baseline's.
    velmora::ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    PlayFrames frames(MemoryView);
    // The music plays and the effects sound as in the game, at the pace of the game clock.
    velmora::NullAudioOutput sound(frames.play().form().audioPlayers().Mixer, frames.clock());
    sound.start();
    if (!frames.play().show()) {
        std::fputs("the default content did not load\n", stderr);
        return 1;
    }
    // The peak is held against the most picture memory on screen at any one time, which need not be at the end.
    qint64 mostPictureBytes = 0;
    frames.afterPaint = [&] { mostPictureBytes = std::max(mostPictureBytes, VisiblePictureBytes(frames.play().scene())); };
    const int playedMs = PlayAMinute(frames);
    const auto peak = PeakResidentKibibytes();
    if (!peak) {
        std::fputs("the system does not report the peak resident memory\n", stderr);
        return 1;
    }
    std::fprintf(stderr, "played %d ms, painted %d frames\n", playedMs, frames.framesPainted());
    std::printf("play_peak_mib %.2f\n", double(*peak) * 1024 / BytesPerMebibyte);
    std::printf("play_pictures_mib %.2f\n", double(mostPictureBytes) / BytesPerMebibyte);
    return 0;
}
