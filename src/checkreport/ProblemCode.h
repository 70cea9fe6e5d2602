#pragma once

namespace tembrix::checkreport::problem {

// The stable codes of what a check finds. Scripts match on them; never rename one.
inline constexpr const char* kUnreadable = "unreadable";
inline constexpr const char* kFuzBadHeader = "fuz-bad-header";
inline constexpr const char* kFuzLipPastEnd = "fuz-lip-past-end";
inline constexpr const char* kXwmCutShort = "xwm-cut-short";
inline constexpr const char* kXwmBadHeader = "xwm-bad-header";
inline constexpr const char* kXwmDpdsMismatch = "xwm-dpds-mismatch";
inline constexpr const char* kXwmPartialPacket = "xwm-partial-packet";
inline constexpr const char* kXwmRateNotAccepted = "xwm-rate-not-accepted";
inline constexpr const char* kXwmDecodeFailed = "xwm-decode-failed";
inline constexpr const char* kWavBadHeader = "wav-bad-header";
inline constexpr const char* kWavNotPcm16 = "wav-not-pcm16";
inline constexpr const char* kWavSizeMismatch = "wav-size-mismatch";
inline constexpr const char* kWavHoldsXwma = "wav-holds-xwma";
inline constexpr const char* kXwmHoldsPcm = "xwm-holds-pcm";
inline constexpr const char* kFuzHoldsXwma = "fuz-holds-xwma";
inline constexpr const char* kFuzHoldsWav = "fuz-holds-wav";
inline constexpr const char* kFuzMisnamed = "fuz-misnamed";
inline constexpr const char* kWavPartialFrame = "wav-partial-frame";
// What the encoding refuses in any audio file it reads, WAV or another format.
inline constexpr const char* kAudioRateUnsupported = "audio-rate-unsupported";
inline constexpr const char* kAudioChannelsUnsupported = "audio-channels-unsupported";
inline constexpr const char* kAudioNoSamples = "audio-no-samples";
inline constexpr const char* kAudioUnreadable = "audio-unreadable";
// Worked out from the names of a folder's files, not from one file's content.
inline constexpr const char* kXwmWithoutLip = "xwm-without-lip";
inline constexpr const char* kLipWithoutAudio = "lip-without-audio";
inline constexpr const char* kLipCaseClash = "lip-case-clash";

// Notes: worth knowing, nothing to fix.
inline constexpr const char* kLipEmpty = "lip-empty";

}  // namespace tembrix::checkreport::problem
