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
// Worked out from the names of a folder's files, not from one file's content.
inline constexpr const char* kXwmWithoutLip = "xwm-without-lip";
inline constexpr const char* kLipWithoutAudio = "lip-without-audio";
inline constexpr const char* kLipCaseClash = "lip-case-clash";

// Notes: worth knowing, nothing to fix.
inline constexpr const char* kLipEmpty = "lip-empty";

}  // namespace tembrix::checkreport::problem
