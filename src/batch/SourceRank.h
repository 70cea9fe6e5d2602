#pragma once

#include <filesystem>

namespace tembrix::batch {

// How good a source an audio input is, best first: lossless audio (PCM or float WAV, FLAC)
// before lossy (MP3, Ogg, Opus, AAC and anything else), and these before xWMA, which is what
// the audio commands write themselves.
enum class SourceRank { Lossless, Lossy, Xwma };

// The rank of the file at `path`, told from its first bytes, not its name: a ".wav" that
// holds xWMA ranks as xWMA. A file that cannot be read ranks as lossy; its line fails in the
// tool, with the tool's reason.
SourceRank sourceRank(const std::filesystem::path& path);

}  // namespace tembrix::batch
