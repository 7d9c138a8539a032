/*
 * Checks that sound files are decoded to 16-bit stereo at 48000 Hz, and that bad ones are refused
 * with a reason. Tests write small WAV files into a temporary folder, or build headers whose
 * numbers need not be true, and open them through AudioFileDecoder. A decoder reports its length
 * in output frames and reads a stretch from a given frame, so stretches are compared with one
 * reading of the whole sound. Further tests cover files that are cut short or claim too much.
 * LinearResampler, which changes the sample rate, is also tested directly: samples are pushed, the
 * end is marked with finish, and the output is then taken.
 */
#include "audio/AudioFileDecoder.h"
#include "audio/LinearResampler.h"
#include "audio/WavFile.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace velmora {
namespace {

using test::writeWav16;
using test::writeWavFloat;

// A whole sound as the decoder reads it from its start to its end.
struct WholeSound {
    // Left and right samples alternate, so frame n is at positions 2n and 2n + 1.
    std::vector<std::int16_t> samples;
    // Filled in by open. When that fails, samples stays empty and the reason is found here.
    AudioResult result;

    std::int64_t frameCount() const { return static_cast<std::int64_t>(samples.size()) / 2; }
};

// Reads a sound in a single call from frame 0. Other tests use the result as the reference for
// partial reads.
WholeSound readWhole(const QString& path)
{
    WholeSound whole;
    const auto decoder = AudioFileDecoder::open(path, whole.result);
    if (!decoder)
        return whole;
    whole.samples.resize(static_cast<std::size_t>(decoder->frameCount()) * 2);
    // The buffer is first sized for the length the decoder reports, then cut to the frames read
    // really returned. Without the second resize a short file would seem to end in silence.
    whole.samples.resize(static_cast<std::size_t>(decoder->read(0, whole.samples)) * 2);
    return whole;
}

// Gives each test its own temporary folder, since GoogleTest creates a new fixture object for
// every test. Files of the same name in different tests therefore do not meet.
class AudioFileDecoderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // A fatal assertion in a helper leaves only the helper. The test is marked as failed but
        // goes on running.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(AudioFileDecoderTest, StereoAtOutputRateIsKeptSampleForSample)
{
    // Includes both ends of the 16-bit range. At the output rate with two channels nothing may be
    // scaled, rounded or clipped, so even -32768 must come back unchanged.
    const std::vector<std::int16_t> samples{0, 1, -32768, 32767, 1234, -1234};
    ASSERT_TRUE(writeWav16(path("a.wav"), 48000, 2, samples));
    const WholeSound decoded = readWhole(path("a.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.samples, samples);
}

// The two mono samples become two frames with equal sides. Of the three-channel frames 1, 2, 3 and
// 4, 5, 6 the first two channels remain, giving 1, 2 and 4, 5.
TEST_F(AudioFileDecoderTest, MonoPlaysOnBothSidesAndExtraChannelsAreDropped)
{
    ASSERT_TRUE(writeWav16(path("mono.wav"), 48000, 1, {5, -7}));
    ASSERT_TRUE(writeWav16(path("three.wav"), 48000, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(readWhole(path("mono.wav")).samples, (std::vector<std::int16_t>{5, 5, -7, -7}));
    EXPECT_EQ(readWhole(path("three.wav")).samples, (std::vector<std::int16_t>{1, 2, 4, 5}));
}

// Three frames at 24000 Hz become six at 48000 Hz. The new frames lie halfway between neighbours:
// 500 between 0 and 1000, and 2000 between 1000 and 3000. The last has no following frame to aim
// at, so 3000 is repeated.
TEST_F(AudioFileDecoderTest, HalfRateIsDoubledWithMidpoints)
{
    ASSERT_TRUE(writeWav16(path("half.wav"), 24000, 1, {0, 1000, 3000}));
    EXPECT_EQ(readWhole(path("half.wav")).samples,
              (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 2000, 2000, 3000, 3000, 3000, 3000}));
}

TEST_F(AudioFileDecoderTest, FloatSamplesOutOfRangeAreClippedAndNanIsSilence)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(writeWavFloat(path("f.wav"), 48000, 2, {2.0f, -7.5f, nan, 0.5f}));
    const WholeSound decoded = readWhole(path("f.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    // 2.0 and -7.5 stop at the ends of the 16-bit range instead of wrapping round, NaN becomes 0,
    // and 0.5 becomes 16384, half of 32768.
    EXPECT_EQ(decoded.samples, (std::vector<std::int16_t>{32767, -32768, 0, 16384}));
}

struct BadFileCase {
    const char* label;
    QByteArray contents; // empty label "missing" means the file is not written at all
    // Only a part of the reason is compared, so the rest of the message may change.
    const char* reasonPart;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AudioFileDecoderBadFileTest : public AudioFileDecoderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(AudioFileDecoderBadFileTest, FailsWithAReasonAndNoSound)
{
    const BadFileCase& c = GetParam();
    // Wrapping the label in a QByteArray compares the text. Comparing two char pointers would
    // compare addresses.
    if (QByteArray(c.label) != "missing")
        writeBytes("bad.wav", c.contents);
    const WholeSound decoded = readWhole(path("bad.wav"));
    EXPECT_FALSE(decoded.result.ok());
    EXPECT_TRUE(decoded.result.reason.contains(QLatin1String(c.reasonPart))) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.frameCount(), 0);
}

// "missing" has no file, while "empty" has one of zero bytes, and their reasons differ. The length
// 16 covers the RIFF tag, a size field, "WAVE" and "fmt ", so the file stops before the format
// data. Labels become test names and may therefore hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AudioFileDecoderBadFileTest,
    ::testing::Values(BadFileCase{"missing", {}, "file not found"},
                      BadFileCase{"empty", QByteArray(), "not a readable sound file"},
                      BadFileCase{"text", QByteArray("0\r\n500\r\n1200\r\n"), "not a readable sound file"},
                      BadFileCase{"riffHeaderOnly", QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt ", 16),
                                  "not a readable sound file"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioFileDecoderTest, AFolderIsNotASoundFile)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sounds.wav"));
    EXPECT_EQ(readWhole(path("sounds.wav")).result.reason, QStringLiteral("cannot be opened (it is a folder, not a file)"));
}

// Returns the bytes of a number with the lowest first, as WAV headers store them. The type sets
// the length: 16 as a 32-bit number gives the bytes 16, 0, 0, 0.
template <class Number> QByteArray LittleEndian(Number value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The header of a 16-bit PCM WAV file whose numbers are what a test says, true or not, and four frames after it.
QByteArray LyingWav(std::uint32_t rate, std::uint16_t channels, std::uint32_t claimedDataBytes)
{
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t BitsPerSample = 16;
    constexpr std::uint32_t FormatChunkBytes = 16;
    constexpr int SampleBytes = BitsPerSample / 8;
    constexpr int Frames = 4;
    // Naming the type here fixes the width of each header field. If it were deduced from the
    // argument, an int constant could produce four bytes where the format has two.
    const auto le32 = LittleEndian<std::uint32_t>;
    const auto le16 = LittleEndian<std::uint16_t>;
    // Filled with the byte 1, so the four real frames are not silent and can be told from the
    // zeros of a sparse file behind them.
    const QByteArray samples(SampleBytes * channels * Frames, '\1');
    // The header is 44 bytes long: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the
    // start of the data chunk. The byte rate is computed in unsigned 32-bit arithmetic, so for an
    // extreme sample rate it wraps round without undefined behaviour.
    return "RIFF" + le32(std::numeric_limits<std::uint32_t>::max()) + "WAVE" + "fmt " + le32(FormatChunkBytes)
        + le16(Pcm) + le16(channels) + le32(rate) + le32(rate * channels * SampleBytes)
        + le16(static_cast<std::uint16_t>(channels * SampleBytes)) + le16(BitsPerSample) + "data"
        + le32(claimedDataBytes) + samples;
}

struct HostileSoundCase {
    const char* label;
    std::function<void(const QString& path)> build;
    // The whole reason is compared, including the offending value and the limits. A change to a
    // limit must be made here as well.
    const char* reason;
};

class HostileSoundTest : public AudioFileDecoderTest, public ::testing::WithParamInterface<HostileSoundCase> {};

// Refused from the header alone, before a sample is decoded and without waiting on the file.
TEST_P(HostileSoundTest, IsRefusedWithItsReason)
{
    GetParam().build(path("hostile.wav"));
    AudioResult result;
    // No decoder may come back, and the reason must already be set by open, since nothing is read
    // afterwards.
    EXPECT_FALSE(AudioFileDecoder::open(path("hostile.wav"), result));
    EXPECT_EQ(result.reason, QString::fromLatin1(GetParam().reason));
}

// 4294967280 is a multiple of the 4 bytes of a stereo frame, so the claim ends on a whole frame.
// At 48000 Hz it would be more than 22000 seconds of sound.
constexpr std::uint32_t ClaimsAlmostFourGiB = 0xFFFF'FFF0;

// Several cases state their data size truthfully, such as 300 channels x 2 bytes x 4 frames =
// 2400, so the rate or channel count is the only thing to refuse. 192001 Hz and nine channels are
// each one step beyond what is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, HostileSoundTest,
    ::testing::Values(
        HostileSoundCase{"rateOf2To31Less1", [](const QString& p) { WriteFile(p, LyingWav(2'147'483'647, 2, ClaimsAlmostFourGiB)); },
                         "not a playable sound file (its sample rate is 2147483647 Hz, and a sound has 8000 to 192000 Hz)"},
        HostileSoundCase{"rateOf4Hz", [](const QString& p) { WriteFile(p, LyingWav(4, 1, 8)); },
                         "not a playable sound file (its sample rate is 4 Hz, and a sound has 8000 to 192000 Hz)"},
        HostileSoundCase{"rateOf192001Hz", [](const QString& p) { WriteFile(p, LyingWav(192'001, 1, 8)); },
                         "not a playable sound file (its sample rate is 192001 Hz, and a sound has 8000 to 192000 Hz)"},
        HostileSoundCase{"threeHundredChannels", [](const QString& p) { WriteFile(p, LyingWav(48'000, 300, 2400)); },
                         "not a playable sound file (it has 300 channels, and a sound has 1 to 8)"},
        HostileSoundCase{"nineChannels", [](const QString& p) { WriteFile(p, LyingWav(48'000, 9, 72)); },
                         "not a playable sound file (it has 9 channels, and a sound has 1 to 8)"},
        // Two gigabytes of nothing after a true header: three hours of sound that would be read through.
        HostileSoundCase{"sparseTwoGiB", [](const QString& p) { MakeSparseFile(p, LyingWav(48'000, 2, ClaimsAlmostFourGiB), qint64{2} << 30); },
                         "not a playable sound file (it is longer than 600 seconds)"},
        HostileSoundCase{"fifo", [](const QString& p) { MakeFifo(p); },
                         "cannot be opened (it is a named pipe (FIFO), not a file)"}),
    [](const auto& info) { return std::string(info.param.label); });

// The limits themselves still play, and a long sound's length comes from its header: nothing is read to learn it.
TEST_F(AudioFileDecoderTest, SoundsAtTheLimitsOpenWithTheLengthTheirHeaderGives)
{
    // Ten frames at 8000 Hz become 60 at 48000 Hz, and in the next file 40 frames at 192000 Hz
    // become 10.
    ASSERT_TRUE(writeWav16(path("eight.wav"), 8'000, 8, std::vector<std::int16_t>(8 * 10, 5)));
    ASSERT_TRUE(writeWav16(path("fast.wav"), 192'000, 1, std::vector<std::int16_t>(40, 5)));
    EXPECT_EQ(readWhole(path("eight.wav")).frameCount(), 60);
    EXPECT_EQ(readWhole(path("fast.wav")).frameCount(), 10);

    constexpr std::uint32_t FiveHundredSecondsOfStereo = 500u * 48'000 * 4;
    // The file is 96000000 bytes of sound plus the 44-byte header, so this header tells the truth.
    // At 500 seconds it stays below the limit of 600.
    ASSERT_TRUE(MakeSparseFile(path("long.wav"), LyingWav(48'000, 2, FiveHundredSecondsOfStereo), qint64{FiveHundredSecondsOfStereo} + 44));
    AudioResult result;
    const auto decoder = AudioFileDecoder::open(path("long.wav"), result);
    ASSERT_TRUE(decoder) << result.reason.toStdString();
    EXPECT_EQ(decoder->frameCount(), 500 * 48'000);
    std::vector<std::int16_t> middle(2 * 480);
    // Reads 480 frames, a hundredth of a second, from 250 seconds in. That is far behind the four
    // frames that hold sound, so zeros are expected.
    EXPECT_EQ(decoder->read(250 * 48'000, middle), 480);
    EXPECT_TRUE(std::all_of(middle.begin(), middle.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(AudioFileDecoderTest, TruncatedDataGivesTheFramesThatArePresent)
{
    ASSERT_TRUE(writeWav16(path("t.wav"), 48000, 2, test::frameNumberRamp(1000)));
    QFile file(path("t.wav"));
    // What is left after taking away 1000 frames of 4 bytes is the header, so the test need not
    // know its length.
    const qint64 header = file.size() - 1000 * 4;
    ASSERT_TRUE(file.resize(header + 400 * 4 + 2)); // half a frame more than 400 frames
    const WholeSound decoded = readWhole(path("t.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    // The header still claims 1000 frames. The length must follow the data that is there, and the
    // half frame at the end is dropped.
    EXPECT_EQ(decoded.frameCount(), 400);
}

// A sound is read from its file as it plays, from wherever the player is: every stretch, read in any order, holds
// exactly what a reading from the start holds there, across the file's chunks and at its end.
TEST_F(AudioFileDecoderTest, AnyStretchReadsAsInAReadingFromTheStart)
{
    // Covers a rate that needs no conversion, two that are no whole fraction of 48000, one of them
    // in mono, and one that gives six output frames for each input frame.
    for (const auto& [rate, channels] : {std::pair{48000, 2}, std::pair{44100, 2}, std::pair{22050, 1},
             std::pair{8000, 2}}) {
        std::vector<std::int16_t> source;
        // The term s % 7 makes neighbouring samples jump, so a stretch that is off by one frame
        // does not pass for the right one. The amplitude of 20000 stays within 16 bits.
        for (int s = 0; s < 20'000 * channels; ++s)
            source.push_back(static_cast<std::int16_t>(std::lround(20'000 * std::sin(s * 0.001 + s % 7))));
        const QString name = QStringLiteral("s%1.wav").arg(rate);
        ASSERT_TRUE(writeWav16(path(name), rate, channels, source));
        const WholeSound whole = readWhole(path(name));
        ASSERT_TRUE(whole.result.ok()) << whole.result.reason.toStdString();
        const std::int64_t frames = whole.frameCount();
        // The length is rounded up: 20000 frames at 44100 Hz give 21768.7, so 21769 are expected.
        ASSERT_EQ(frames, (20'000LL * 48000 + rate - 1) / rate) << rate;

        AudioResult result;
        // A second decoder is opened, so nothing left over from the full reading can help the
        // partial ones.
        const auto decoder = AudioFileDecoder::open(path(name), result);
        ASSERT_TRUE(decoder);
        // The second stretch begins where the first ends, at 12345 + 480 = 12825, and the third
        // jumps back to the start. Two ask for more than is left: from frames - 3 only three
        // frames can come.
        const std::pair<std::int64_t, std::int64_t> stretches[] = {{12'345, 480}, {12'825, 5'000}, {0, 1},
            {4'095, 4'200}, {frames - 3, 480}, {1, 480}, {frames / 2, frames}};
        for (const auto& [first, count] : stretches) {
            std::vector<std::int16_t> stretch(static_cast<std::size_t>(count) * 2);
            const std::int64_t read = decoder->read(first, stretch);
            ASSERT_EQ(read, std::min(count, frames - first)) << rate << " at " << first;
            stretch.resize(static_cast<std::size_t>(read) * 2);
            const auto from = whole.samples.begin() + static_cast<std::ptrdiff_t>(first * 2);
            EXPECT_TRUE(std::equal(stretch.begin(), stretch.end(), from)) << rate << " at " << first;
        }
        std::vector<std::int16_t> past(2);
        // Reading exactly at the end returns 0 frames.
        EXPECT_EQ(decoder->read(frames, past), 0);
    }
}

// A FLAC whose header claims more than it holds: reading where only the header says there is sound fails, and the
// start must still read as it did, as the music's loop goes back to it.
TEST_F(AudioFileDecoderTest, AFailedReadPastTheRealEndDoesNotSpoilTheStart)
{
    AudioResult result;
    const auto decoder
        = AudioFileDecoder::open(QStringLiteral(VELMORA_TEST_DATA_DIR "/sounds/longer_header_than_data.flac"), result);
    ASSERT_TRUE(decoder) << result.reason.toStdString();
    // The three reads share one decoder on purpose, because the test is about what a failed read
    // leaves behind in it. The result is cut to the frames received, so a failed read gives an
    // empty vector.
    const auto readFrom = [&decoder](std::int64_t first) {
        std::vector<std::int16_t> stretch(4800 * 2);
        stretch.resize(static_cast<std::size_t>(decoder->read(first, stretch)) * 2);
        return stretch;
    };
    const std::vector<std::int16_t> start = readFrom(0);
    // If both readings of the start were empty they would be equal, and the last check would prove
    // nothing.
    ASSERT_FALSE(start.empty());
    // The data file must hold less than half of the length it claims, otherwise this read would
    // find sound.
    EXPECT_TRUE(readFrom(decoder->frameCount() / 2).empty());
    EXPECT_EQ(readFrom(0), start);
}

// The file is read again while it plays; one cut short since it was opened ends early, without harm.
TEST_F(AudioFileDecoderTest, AFileCutShortWhilePlayingEndsEarly)
{
    ASSERT_TRUE(writeWav16(path("cut.wav"), 44100, 2, test::frameNumberRamp(30'000)));
    AudioResult result;
    const auto decoder = AudioFileDecoder::open(path("cut.wav"), result);
    ASSERT_TRUE(decoder);
    QFile file(path("cut.wav"));
    // The decoder is opened before the cut, so it still reports the full length. 10000 of the
    // 30000 frames remain, about 10884 at the output rate instead of 32654.
    ASSERT_TRUE(file.resize(file.size() - 20'000 * 4));
    // Room for 48000 frames is more than the whole sound needs, so a short count comes from the
    // file and not from the buffer.
    std::vector<std::int16_t> out(2 * 48'000);
    EXPECT_LT(decoder->read(0, out), decoder->frameCount());
    EXPECT_EQ(decoder->read(decoder->frameCount() - 10, out), 0);
}

// The resampler takes a file in chunks of whatever size libsndfile returns; the chunking must not show.
TEST(LinearResamplerTest, ChunkBoundariesDoNotChangeTheResult)
{
    std::vector<float> source;
    for (int f = 0; f < 50; ++f) {
        // The two sides follow different curves, so swapped or mixed channels change the result.
        source.push_back(static_cast<float>(std::sin(f * 0.3)));
        source.push_back(static_cast<float>(std::cos(f * 0.7)));
    }
    for (const auto& [from, to] : {std::pair{44100, 48000}, std::pair{48000, 22050}, std::pair{8000, 48000}}) {
        // The third argument limits the output frames. The longest result here has 300, so the
        // limit plays no part.
        LinearResampler whole(from, to, 1'000'000);
        whole.push(source);
        whole.finish();
        LinearResampler pieces(from, to, 1'000'000);
        // Six floats are three stereo frames. The 100 floats make sixteen such pieces and a last
        // one of four, so a piece holds whole frames throughout.
        for (std::size_t at = 0; at < source.size(); at += 6)
            pieces.push(std::span<const float>(source).subspan(at, std::min<std::size_t>(6, source.size() - at)));
        pieces.finish();
        std::vector<std::int16_t> expected;
        whole.takeInto(expected);
        std::vector<std::int16_t> inPieces;
        pieces.takeInto(inPieces);
        // The frame count is rounded up: 50 frames from 44100 to 48000 Hz give 54.4, so 55.
        // Checking it as well means that two equal but short results do not pass.
        EXPECT_EQ(static_cast<std::int64_t>(expected.size()) / 2, (50LL * to + from - 1) / from) << from << "->" << to;
        EXPECT_EQ(inPieces, expected) << from << "->" << to;
    }
}

TEST(LinearResamplerTest, StopsAtTheFrameLimit)
{
    const std::vector<float> second(2 * 100, 0.25f);
    // 100 frames at 100 Hz are one second and would give 48000 frames, one more than the limit
    // allows.
    LinearResampler resampler(100, 48000, 47999);
    // The limit may be reported by push or by finish. When push already fails, finish is not
    // called.
    EXPECT_FALSE(resampler.push(second) && resampler.finish());
    std::vector<std::int16_t> output;
    resampler.takeInto(output);
    // Output can still be taken after the failure, and it must stay within the limit, counted here
    // as two samples per frame.
    EXPECT_LE(output.size(), 2u * 47999);
}

} // namespace
} // namespace velmora
