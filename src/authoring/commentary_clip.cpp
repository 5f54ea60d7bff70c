/*
 * Turns the bytes of an Ogg Vorbis file into a named audio clip: a format test first, then a
 * decode limited to kMaxSeconds.
 */
#include "authoring/commentary_clip.h"

#include "platform/audio/ogg_vorbis_decoder.h"

namespace hv {

std::unique_ptr<AudioClip> CommentaryClip::Decode(std::string name, std::span<const char> bytes,
                                                  std::string& error) {
  // Cleared first, so that text left by an earlier call is not taken for a failure of this one.
  error.clear();
  if (!OggVorbisDecoder::IsOgg(bytes)) {
    error = "it is not an Ogg Vorbis file";
    return nullptr;
  }
  std::optional<OggVorbisDecoder::Sound> sound =
      OggVorbisDecoder::Decode(bytes, kMaxSeconds, error);
  if (!sound) return nullptr;
  return std::make_unique<AudioClip>(std::move(name), sound->length_seconds());
}

}  // namespace hv
