#pragma once
// How the window's hints (tooltips) come and go, for every control with a
// non-empty hint:
//   pointer at rest on the control for kHintPauseMs       -> its hint shows
//   hint shown for kHintHidePauseMs                       -> it goes away
//   pointer on to another control with a hint while one
//   is shown                                              -> the next shows
//                                                            after kHintReshowMs
// Controls without a hint show nothing.

namespace rules {

inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintHidePauseMs = 2500;
inline constexpr int kHintReshowMs = 0;

} // namespace rules
