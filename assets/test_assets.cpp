// The pictures are reachable as resources at the sizes the windows lay them
// out for, and the chime beside the program is a playable PCM wave file.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifndef WAKTU_DATA_DIR
#error "the assets target must tell its users where the installed sound lives"
#endif

namespace {

struct Picture {
    const char* path;
    int width;
    int height;
    bool clear_corner;  // drawn on a see-through ground: the corner pixel is clear
};

const Picture kPictures[] = {
    {":/assets/latar1.jpg", 254, 189, false},
    {":/assets/latar2.jpg", 288, 214, false},
    {":/assets/latar3.jpg", 280, 200, false},
    {":/assets/icon.png", 32, 32, true},
    {":/assets/intro.png", 32, 32, true},
    {":/assets/keluar.png", 32, 32, true},
    {":/assets/prev.png", 16, 16, true},
    {":/assets/next.png", 16, 16, true},
    {":/assets/button0.png", 29, 19, false},
    {":/assets/button1.png", 29, 19, false},
    {":/assets/button2.png", 29, 19, false},
    {":/assets/button3.png", 29, 19, false},
    {":/assets/button0_lit.png", 29, 19, false},
    {":/assets/button1_lit.png", 29, 19, false},
    {":/assets/button2_lit.png", 29, 19, false},
    {":/assets/button3_lit.png", 29, 19, false},
    {":/assets/button0@2x.png", 58, 38, false},
    {":/assets/button1@2x.png", 58, 38, false},
    {":/assets/button2@2x.png", 58, 38, false},
    {":/assets/button3@2x.png", 58, 38, false},
    {":/assets/button0_lit@2x.png", 58, 38, false},
    {":/assets/button1_lit@2x.png", 58, 38, false},
    {":/assets/button2_lit@2x.png", 58, 38, false},
    {":/assets/button3_lit@2x.png", 58, 38, false},
};

TEST(Assets, EveryPictureLoadsAtItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.path);
        QImage image(QString::fromLatin1(p.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), p.width);
        EXPECT_EQ(image.height(), p.height);
        if (p.clear_corner) {
            ASSERT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
        // Something is drawn: the middle is not see-through.
        EXPECT_GT(qAlpha(image.pixel(p.width / 2, p.height / 2)), 128);
    }
}

uint32_t le32(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}
uint16_t le16(const QByteArray& b, qsizetype at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

/// The samples of a plain PCM wave file, checked on the way: 44100 Hz,
/// 16 bits, a few seconds long.
void check_chime(const QByteArray& b) {
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(le32(b, 4), static_cast<uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 4), "WAVE");

    // Walk the chunks: "fmt " first, then "data".
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    qsizetype data_at = -1;
    uint32_t data_size = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const uint32_t size = le32(b, at + 4);
        if (id == "fmt ") {
            ASSERT_GE(size, 16u);
            format = le16(b, at + 8);
            channels = le16(b, at + 10);
            rate = le32(b, at + 12);
            bits = le16(b, at + 22);
        } else if (id == "data") {
            data_at = at + 8;
            data_size = size;
            break;
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1) << "plain PCM";
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_EQ(rate, 44100u);
    ASSERT_EQ(bits, 16);
    ASSERT_GT(data_at, 0);
    ASSERT_LE(data_at + static_cast<qsizetype>(data_size), b.size());

    const double seconds = double(data_size) / (rate * channels * (bits / 8));
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 10.0);

    // Loud enough to hear: the peak is within a few dB of full scale.
    int peak = 0;
    for (qsizetype at = data_at; at + 1 < data_at + qsizetype(data_size); at += 2) {
        peak = std::max(peak, std::abs(int(int16_t(le16(b, at)))));
    }
    EXPECT_GT(peak, 32767 / 2);
}

TEST(Assets, BothChimesBesideTheProgramAreAudiblePcmOfAFewSecondsAndDiffer) {
    QByteArray chimes[2];
    const char* names[] = {WAKTU_BUILD_DIR "/Azan.wav", WAKTU_BUILD_DIR "/AzanSubuh.wav"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        QFile file(QString::fromUtf8(names[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        chimes[i] = file.readAll();
        check_chime(chimes[i]);
    }
    EXPECT_NE(chimes[0], chimes[1]) << "Subuh has a call of its own";
}

}  // namespace
