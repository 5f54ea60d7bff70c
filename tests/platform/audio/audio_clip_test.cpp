/*
 * Checks when an AudioClip calls the read callback it was built with, and what it keeps of the
 * answer. Samples are kept, an empty result is final, and a result flagged as not there yet makes
 * the next question read again. Each callback counts its calls to tell a kept answer from a new
 * read.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(AudioClipTest, AClipReadOnDemandReadsOnceAtItsFirstQuestion) {
  int reads = 0;
  AudioClip clip("voice.ogg", [&]() -> AudioClip::ReadResult {
    ++reads;
    return {AudioClip::Samples{8000, 2, std::vector<float>(8000 * 2 * 3, 0.5f)}};
  });
  EXPECT_EQ(reads, 0);
  EXPECT_DOUBLE_EQ(clip.length(), 3.0);
  EXPECT_EQ(clip.channels(), 2);
  EXPECT_EQ(clip.sample_rate(), 8000);
  EXPECT_EQ(clip.samples().size(), 48000u);
  EXPECT_EQ(reads, 1);
}

TEST(AudioClipTest, AClipThatCannotBeReadIsEmptyAndIsNotReadAgain) {
  int reads = 0;
  AudioClip clip("broken.ogg", [&]() -> AudioClip::ReadResult {
    ++reads;
    return {};
  });
  EXPECT_EQ(clip.length(), 0);
  EXPECT_TRUE(clip.samples().empty());
  EXPECT_EQ(clip.channels(), 0);
  EXPECT_EQ(reads, 1);
}

TEST(AudioClipTest, AClipNotThereYetIsEmptyUntilItArrives) {
  bool there = false;
  int reads = 0;
  AudioClip clip("later.ogg", [&]() -> AudioClip::ReadResult {
    ++reads;
    if (!there) return {std::nullopt, true};
    return {AudioClip::Samples{8000, 1, std::vector<float>(4000, 0.5f)}};
  });
  EXPECT_EQ(clip.length(), 0);
  EXPECT_EQ(clip.length(), 0);
  there = true;
  EXPECT_DOUBLE_EQ(clip.length(), 0.5);
  EXPECT_DOUBLE_EQ(clip.length(), 0.5);
  // Two reads found nothing and the third brought the samples; the fourth question used what was
  // kept.
  EXPECT_EQ(reads, 3);
}

}  // namespace
}  // namespace hv
