#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/project/ProjectRecords.h"

using namespace zarv::project;

namespace {
// A record written by hand: length low byte, high byte, text, padding.
std::string recordProjectRecords(const std::string& ansi, char pad = '\0')
{
    std::string r;
    r.push_back(static_cast<char>(ansi.size() & 0xFF));
    r.push_back(static_cast<char>(ansi.size() >> 8));
    r += ansi;
    r.append(14 - r.size(), pad);
    return r;
}
constexpr std::array<int16_t, 3> kList{131, 7, 131};
} // namespace

TEST(ProjectRecords, EncodesLengthTextAndZeroPadding)
{
    const auto rec = encodeRecord("25.5");
    EXPECT_EQ(std::string(rec.data(), rec.size()), recordProjectRecords("25.5"));
    const auto full = encodeRecord("123456789012");
    EXPECT_EQ(std::string(full.data(), full.size()), recordProjectRecords("123456789012")) << "12 bytes fill the record";
    const auto empty = encodeRecord("");
    EXPECT_EQ(std::string(empty.data(), empty.size()), std::string(14, '\0'));
}

TEST(ProjectRecords, DecodesTheListIgnoringPaddingAndExtraRecords)
{
    const std::string bytes = recordProjectRecords("23", 'x') + recordProjectRecords("123456789012") + recordProjectRecords("19", '\x7f') + recordProjectRecords("99");
    const DecodedRecords d = decodeRecords(bytes, kList);
    ASSERT_EQ(d.error, RecordError::None);
    EXPECT_EQ(d.slotTexts[131], "19") << "a later record of the same slot replaces the earlier";
    EXPECT_EQ(d.slotTexts[7], "123456789012");
    EXPECT_TRUE(d.slotTexts[0].empty());
}

TEST(ProjectRecords, RefusesABadLengthAndATruncatedFile)
{
    std::string bad = recordProjectRecords("23") + recordProjectRecords("1");
    bad[14] = 13;  // record 2 says 13 bytes
    DecodedRecords d = decodeRecords(bad + recordProjectRecords("3"), kList);
    EXPECT_EQ(d.error, RecordError::BadLength);
    EXPECT_EQ(d.record, 2);

    d = decodeRecords(recordProjectRecords("23") + recordProjectRecords("1") + recordProjectRecords("3").substr(0, 13), kList);
    EXPECT_EQ(d.error, RecordError::Truncated);
    EXPECT_EQ(d.record, 3);
    EXPECT_EQ(decodeRecords("", kList).error, RecordError::Truncated);
}

TEST(ProjectRecords, TextsAreWindows1252InTheFile)
{
    EXPECT_EQ(ansiToUtf8("Imers\xE3o"), "Imersão");
    EXPECT_EQ(ansiToUtf8("\x80"), "€");
    EXPECT_EQ(utf8ToAnsi("Aço"), std::string("A\xE7o"));
    EXPECT_EQ(utf8ToAnsi("€"), std::string("\x80"));
    EXPECT_FALSE(utf8ToAnsi("α")) << "a character without a Windows-1252 byte cannot be written";
    EXPECT_FALSE(utf8ToAnsi("\xC3")) << "a broken UTF-8 sequence";
}

TEST(ProjectRecords, BytesWithoutACharacterRoundTrip)
{
    for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const std::string ansi = std::string("a") + b + "z";
        const std::string utf8 = ansiToUtf8(ansi);
        EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
        EXPECT_EQ(utf8ToAnsi(utf8), ansi) << int(static_cast<unsigned char>(b));
    }
    // Every byte of a record survives reading and writing.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);
}
