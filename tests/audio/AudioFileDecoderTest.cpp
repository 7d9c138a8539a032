#include "audio/AudioFileDecoder.h"
#include "audio/LinearResampler.h"
#include "audio/WavFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

using test::writeWav16;
using test::writeWavFloat;

class AudioFileDecoderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(AudioFileDecoderTest, StereoAtOutputRateIsKeptSampleForSample)
{
    const std::vector<std::int16_t> samples{0, 1, -32768, 32767, 1234, -1234};
    ASSERT_TRUE(writeWav16(path("a.wav"), 48000, 2, samples));
    const DecodedClip decoded = decodeAudioFile(path("a.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.clip.samples, samples);
}

TEST_F(AudioFileDecoderTest, MonoPlaysOnBothSidesAndExtraChannelsAreDropped)
{
    ASSERT_TRUE(writeWav16(path("mono.wav"), 48000, 1, {5, -7}));
    ASSERT_TRUE(writeWav16(path("three.wav"), 48000, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(decodeAudioFile(path("mono.wav")).clip.samples, (std::vector<std::int16_t>{5, 5, -7, -7}));
    EXPECT_EQ(decodeAudioFile(path("three.wav")).clip.samples, (std::vector<std::int16_t>{1, 2, 4, 5}));
}

TEST_F(AudioFileDecoderTest, HalfRateIsDoubledWithMidpoints)
{
    ASSERT_TRUE(writeWav16(path("half.wav"), 24000, 1, {0, 1000, 3000}));
    EXPECT_EQ(decodeAudioFile(path("half.wav")).clip.samples,
              (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 2000, 2000, 3000, 3000, 3000, 3000}));
}

TEST_F(AudioFileDecoderTest, FloatSamplesOutOfRangeAreClippedAndNanIsSilence)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(writeWavFloat(path("f.wav"), 48000, 2, {2.0f, -7.5f, nan, 0.5f}));
    const DecodedClip decoded = decodeAudioFile(path("f.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.clip.samples, (std::vector<std::int16_t>{32767, -32768, 0, 16384}));
}

struct BadFileCase {
    const char* label;
    QByteArray contents; // empty label "missing" means the file is not written at all
    const char* reasonPart;
};

class AudioFileDecoderBadFileTest : public AudioFileDecoderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(AudioFileDecoderBadFileTest, FailsWithAReasonAndNoSound)
{
    const BadFileCase& c = GetParam();
    if (QByteArray(c.label) != "missing")
        writeBytes("bad.wav", c.contents);
    const DecodedClip decoded = decodeAudioFile(path("bad.wav"));
    EXPECT_FALSE(decoded.result.ok());
    EXPECT_TRUE(decoded.result.reason.contains(QLatin1String(c.reasonPart))) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.clip.frameCount(), 0);
}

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
    EXPECT_EQ(decodeAudioFile(path("sounds.wav")).result.reason, QStringLiteral("file not found"));
}

TEST_F(AudioFileDecoderTest, TruncatedDataGivesTheFramesThatArePresent)
{
    ASSERT_TRUE(writeWav16(path("t.wav"), 48000, 2, test::frameNumberRamp(1000)));
    QFile file(path("t.wav"));
    const qint64 header = file.size() - 1000 * 4;
    ASSERT_TRUE(file.resize(header + 400 * 4 + 2)); // half a frame more than 400 frames
    const DecodedClip decoded = decodeAudioFile(path("t.wav"));
    ASSERT_TRUE(decoded.result.ok()) << decoded.result.reason.toStdString();
    EXPECT_EQ(decoded.clip.frameCount(), 400);
}

// The resampler takes a file in chunks of whatever size libsndfile returns; the chunking must not show.
TEST(LinearResamplerTest, ChunkBoundariesDoNotChangeTheResult)
{
    std::vector<float> source;
    for (int f = 0; f < 50; ++f) {
        source.push_back(static_cast<float>(std::sin(f * 0.3)));
        source.push_back(static_cast<float>(std::cos(f * 0.7)));
    }
    for (const auto& [from, to] : {std::pair{44100, 48000}, std::pair{48000, 22050}, std::pair{8000, 48000}}) {
        LinearResampler whole(from, to, 1'000'000);
        whole.push(source);
        whole.finish();
        LinearResampler pieces(from, to, 1'000'000);
        for (std::size_t at = 0; at < source.size(); at += 6)
            pieces.push(std::span<const float>(source).subspan(at, std::min<std::size_t>(6, source.size() - at)));
        pieces.finish();
        const auto expected = whole.take();
        EXPECT_EQ(static_cast<std::int64_t>(expected.size()) / 2, (50LL * to + from - 1) / from) << from << "->" << to;
        EXPECT_EQ(pieces.take(), expected) << from << "->" << to;
    }
}

TEST(LinearResamplerTest, StopsAtTheFrameLimit)
{
    const std::vector<float> second(2 * 100, 0.25f);
    LinearResampler resampler(100, 48000, 47999);
    EXPECT_FALSE(resampler.push(second) && resampler.finish());
    EXPECT_LE(resampler.take().size(), 2u * 47999);
}

} // namespace
} // namespace velmora
