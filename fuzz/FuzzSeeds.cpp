// Writes the seed corpora of the fuzz targets into <folder>/<target>/, made at build time from the game's own code
// and formats so that nothing binary lives in the source tree. The picture pack's seeds carry the real index: every
// picture name the game asks for.
#include "assets/AssetNames.h"
#include "assets/ResourcePackWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Seeds stay small: the fuzzer mutates every byte of them, so a payload is a picture of a pixel or two and a sound a
// few hundredths of a second.
constexpr int SeedSoundFrames = 960;
constexpr double ToneHz = 440;
constexpr double TwoPi = 6.283185307179586;
// The pack whose index is real but whose payloads are only a few kinds of tiny picture.
constexpr QSize SeedPictureSize { 2, 2 };

bool write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QByteArray picture(const char* format, QColor colour)
{
    QImage image(SeedPictureSize, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray headerField(qint64 length)
{
    return QByteArray::number(length).rightJustified(9, '0');
}

// A pack put together by hand, for layouts no writer makes: lines joined with `lineBreak`, numbers as given.
QByteArray handMadePack(const QByteArrayList& offsetLines, const QByteArrayList& names, const QByteArray& payload,
    const QByteArray& lineBreak = "\r\n")
{
    const QByteArray offsets = offsetLines.join(lineBreak) + lineBreak;
    const QByteArray nameBlock = names.join(lineBreak) + lineBreak;
    return headerField(offsets.size()) + headerField(nameBlock.size()) + offsets + nameBlock + payload;
}

bool writePackSeeds(const QDir& folder)
{
    const QByteArray png = picture("PNG", Qt::red);
    const QByteArray bmp = picture("BMP", Qt::green);
    const QByteArray jpeg = picture("JPEG", Qt::blue);
    const QByteArray pictures[] { png, bmp, jpeg };

    // Only the smallest encodings here, so that the whole real index stays a seed the fuzzer can afford.
    velmora::ResourcePackWriter realIndex;
    bool pngTurn = true;
    for (const velmora::assets::PictureSpec& picture : velmora::assets::AllPackPictures()) {
        realIndex.add(picture.name, pngTurn ? png : bmp);
        pngTurn = !pngTurn;
    }

    // The same names, one line break style each, with the first pictures only: a smaller real index.
    QByteArrayList someNames;
    QByteArrayList someOffsets;
    QByteArray somePayload;
    const auto all = velmora::assets::AllPackPictures();
    for (std::size_t i = 0; i < all.size() && i < std::size(pictures) * 4; ++i) {
        const QByteArray& bytes = pictures[i % std::size(pictures)];
        someNames << all[i].name.toLatin1();
        someOffsets << QByteArray::number(somePayload.size()) << QByteArray::number(bytes.size());
        somePayload += bytes;
    }
    const QByteArray size = QByteArray::number(png.size());
    const QByteArray twice = QByteArray::number(2 * png.size());

    bool ok = write(folder, QStringLiteral("real_index.obb"), *realIndex.build(nullptr));
    ok &= write(folder, QStringLiteral("some_names_lf.obb"), handMadePack(someOffsets, someNames, somePayload, "\n"));
    ok &= write(folder, QStringLiteral("some_names_cr.obb"), handMadePack(someOffsets, someNames, somePayload, "\r"));
    ok &= write(folder, QStringLiteral("duplicate_names.obb"),
        handMadePack({ "0", size, size, size }, { "hat_001_big", "hat_001_big" }, png + png));
    ok &= write(folder, QStringLiteral("entry_past_end.obb"),
        handMadePack({ "0", size, "999", "4" }, { "one", "bad" }, png));
    ok &= write(folder, QStringLiteral("odd_numbers.obb"),
        handMadePack({ "  0", size, "-1", "4", "x", "4", "0", "0", twice, "2147483647" }, { "a", "b", "c", "d", "e" },
            png));
    ok &= write(folder, QStringLiteral("nul_in_names.obb"),
        handMadePack({ "0", size }, { "mask_001_small", QByteArray("\0ignored", 8) }, png));
    ok &= write(folder, QStringLiteral("header_spaces.obb"),
        QByteArray("        ") + QByteArray::number(size.size() + 5) + "       " + QByteArray::number(15) + "0\r\n"
            + size + "\r\ndress_001_big\r\n" + png);
    ok &= write(folder, QStringLiteral("too_short.obb"), headerField(4));
    return ok;
}

bool writeSettingsSeeds(const QDir& folder)
{
    const std::pair<const char*, QByteArray> seeds[] {
        { "first_run.ini", "[SavedSettings]\nselected_hairstyle=15\nselected_dress=2\n" },
        { "everything.ini",
            "[SavedSettings]\nload_all_saved_settings=1\nselected_hairstyle=7\nselected_mask=3\nselected_makeup=16\n"
            "selected_hat=-1\nselected_earrings=24\nselected_necklace=0x2\nselected_dress=24\n" },
        { "hand_written.ini",
            "; written by hand\r\n\r\n[Display]\r\nzoom = 3\r\n\r\n# what the doll wears\r\n[SavedSettings]\r\n"
            "  Selected_Dress = 5 \r\nnote=keep me\r\n\r\n; closing remark\r\n" },
        { "signature.ini", "\xEF\xBB\xBF[SavedSettings]\nselected_dress=3\n" },
        { "comments_only.ini", "; one\n\n; two" },
        { "odd_names.ini", "[a]b]\nk=v\n[]\n=empty key\n[SavedSettings]\nselected_dress=1\nselected_dress=2\nbare\n[x\n" },
        { "nul_byte.ini", QByteArray("[SavedSettings]\nselected_hairstyle=7\n\0\nselected_dress=5\n", 56) },
    };
    bool ok = true;
    for (const auto& [name, text] : seeds)
        ok &= write(folder, QString::fromLatin1(name), text);
    return ok;
}

bool writeSegmentTableSeeds(const QDir& folder)
{
    const QString utf16 = QStringLiteral("\uFEFF0\r\n500\r\n1200\r\n2000\r\n2600\r\n3500\r\n4000\r\n");
    const std::pair<const char*, QByteArray> seeds[] {
        { "example.txt", "0\r\n500\r\n1200\r\n2000\r\n2600\r\n3500\r\n4000\r\n" },
        { "eighth_line.txt", "0\n500\n1200\n2000\n2600\n3500\n4000\n7\n" },
        { "bad_lines.txt", "0\nabc\n\n 2000 \n1.5\n3500\n4000" },
        { "extremes.txt", "2147483647\r-2147483648\r2147483648\r0\r-1\r+5\r-0\r" },
        { "short.txt", "0\n500\n" },
        { "utf8_signature.txt", "\xEF\xBB\xBF" "0\n500\n1200\n2000\n2600\n3500\n4000\n" },
        { "utf16.txt",
            QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * qsizetype(sizeof(char16_t))) },
    };
    bool ok = true;
    for (const auto& [name, text] : seeds)
        ok &= write(folder, QString::fromLatin1(name), text);
    return ok;
}

struct SoundSeed {
    const char* name;
    int format;
    int rate;
    int channels;
};

bool writeSound(const QDir& folder, const SoundSeed& seed)
{
    SF_INFO info {};
    info.samplerate = seed.rate;
    info.channels = seed.channels;
    info.format = seed.format;
    const QByteArray path = QFile::encodeName(folder.filePath(QString::fromLatin1(seed.name)));
    SNDFILE* sound = sf_open(path.constData(), SFM_WRITE, &info);
    if (!sound) {
        std::fprintf(stderr, "fuzz_seeds: %s: %s\n", seed.name, sf_strerror(nullptr));
        return false;
    }
    std::vector<float> samples;
    for (int f = 0; f < SeedSoundFrames; ++f)
        for (int c = 0; c < seed.channels; ++c)
            samples.push_back(static_cast<float>(0.5 * std::sin(TwoPi * ToneHz * (c + 1) * f / seed.rate)));
    const sf_count_t written = sf_writef_float(sound, samples.data(), SeedSoundFrames);
    sf_close(sound);
    return written == SeedSoundFrames;
}

bool writeSoundSeeds(const QDir& folder)
{
    const SoundSeed seeds[] {
        { "pcm16_stereo_48000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2 },
        { "pcm16_mono_22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1 },
        { "unsigned8_mono_8000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1 },
        { "pcm24_stereo_96000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000, 2 },
        { "float_stereo_44100.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2 },
        { "pcm16_eight_channels.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 8 },
        { "extensible.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 2 },
        { "pcm16_stereo.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100, 2 },
        { "pcm16_mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000, 1 },
        { "vorbis_stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2 },
    };
    bool ok = true;
    for (const SoundSeed& seed : seeds)
        ok &= writeSound(folder, seed);
    return ok;
}

// Pictures as a grown-up would name them: the usual formats, one larger than the camera's largest size so that the
// scaled decoding runs, and one turned by its EXIF orientation.
bool writeCameraPictureSeeds(const QDir& folder)
{
    bool ok = true;
    for (const char* format : { "PNG", "JPEG", "BMP", "GIF", "PPM" })
        ok &= write(folder, QStringLiteral("tiny.") + QString::fromLatin1(format).toLower(), picture(format, Qt::blue));
    QImage wide(1600, 900, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "JPEG", 10);
    ok &= write(folder, QStringLiteral("wide.jpeg"), bytes);
    return ok;
}

// The policy the game ships, and small pages with what a hostile hand may put in one: pictures from inside and
// outside the folder, FIFOs and devices, links, stylesheets and nesting.
bool writePrivacyPolicySeeds(const QDir& folder)
{
    QFile shipped(QStringLiteral(VELMORA_SHIPPED_POLICY));
    bool ok = shipped.open(QIODevice::ReadOnly) && write(folder, QStringLiteral("shipped.html"), shipped.readAll());
    const std::pair<const char*, const char*> pages[] {
        { "pictures.html",
            "<p><img src=\"logo.png\"><img src=\"../secret.png\"><img src=\"file:///dev/zero\">"
            "<img src=\"data:image/png;base64,AAAA\" width=99999></p>" },
        { "links.html",
            "<a href=\"file:///etc/passwd\">a</a><a href=\"https://example.org\">b</a><a href=\"#top\">c</a>" },
        { "style.html", "<link rel=stylesheet href=\"../style.css\"><style>p { margin: 99999px }</style><p>x" },
        { "tables.html", "<table><tr><td><table><tr><td><ul><li><ol><li>deep</ol></ul></td></tr></table></td></tr></table>" },
        { "latin1.html", "<meta charset=\"iso-8859-1\"><p>Caf\xe9 &amp; &#x1F600; &bogus;" },
    };
    for (const auto& [name, text] : pages)
        ok &= write(folder, QString::fromLatin1(name), QByteArray(text));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    const std::pair<const char*, bool (*)(const QDir&)> corpora[] { { "resource_pack", writePackSeeds },
        { "settings", writeSettingsSeeds }, { "effect_segment_table", writeSegmentTableSeeds },
        { "sound", writeSoundSeeds }, { "camera_picture", writeCameraPictureSeeds },
        { "privacy_policy", writePrivacyPolicySeeds } };
    for (const auto& [name, writeSeeds] : corpora) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        ok &= QDir().mkpath(folder) && writeSeeds(QDir(folder));
    }
    return ok ? 0 : 1;
}
