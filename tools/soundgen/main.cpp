/*
 * Turns one command-line argument into two WAV files and a text table in that directory, exiting
 * with 0 on success, 2 on wrong usage and 1 when the directory or a file cannot be written.
 */
#include "Effects.h"
#include "Music.h"
#include "SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// velmora-soundgen OUTDIR: synthesises the game's music, its effect track and the effect segment table.
// The same program always writes the same bytes.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    // The program name counts as an argument, so a single OUTDIR gives a size of 2.
    if (args.size() != 2) {
        err << "usage: velmora-soundgen OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    // Making "." creates the directory itself with any missing parents, and succeeds if it already
    // exists.
    if (!out.mkpath(QStringLiteral("."))) {
        err << "velmora-soundgen: " << out.path() << ": cannot be created\n";
        return 1;
    }

    QString error;
    // Held in one object because both the track and its boundariesMs are written below and must
    // describe the same audio.
    const velmora::soundgen::EffectTrack effects = velmora::soundgen::composeEffects();
    // The && chain stops at the first failed write, so error is not passed to a later call; files
    // already written stay on disk.
    const bool written =
        velmora::soundgen::writeWav(out.filePath(QStringLiteral("background_music_001.wav")),
                                    velmora::soundgen::composeMusic(), &error) &&
        velmora::soundgen::writeWav(out.filePath(QStringLiteral("sound_effects_001.wav")), effects.track, &error) &&
        velmora::soundgen::writeSegmentTable(out.filePath(QStringLiteral("sound_effects_001.txt")),
                                             effects.boundariesMs, &error);
    if (!written) {
        err << "velmora-soundgen: " << error << '\n';
        return 1;
    }
    return 0;
}
