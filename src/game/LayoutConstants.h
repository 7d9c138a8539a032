#pragma once

// The fixed fractions and factors every layout step derives its geometry from. Units are view pixels unless named.
namespace velmora::layout {

// --- form -------------------------------------------------------------------------------------------------------
inline constexpr unsigned FormColourArgb = 0xFFFFF0F3; // pale pink behind the painted room; camera mode turns it black

// --- doll frame -------------------------------------------------------------------------------------------------
inline constexpr double DollAspect = 0.684375; // width / height of the doll picture and frame
inline constexpr double DollHeightFraction = 0.56; // of the background height (of ViewHeight before any resize)

// --- icons and their press ----------------------------------------------------------------------------------------
inline constexpr double IconHeightFraction = 0.08; // of the tool layer height, or of the about picture height
inline constexpr double PressedScale = 1.3;
// The tap window (500 ms) is DefaultTapWindowMs of game/GameState.h.
inline constexpr double CardFlyDuration = 0.3; // seconds; also the icon path animations
inline constexpr double SwitchCameraFlyDuration = 0.2; // the one icon path animation that keeps its design time

// --- cards ------------------------------------------------------------------------------------------------------
inline constexpr double CardHeightFraction = 0.15; // of ViewHeight
inline constexpr double CardMaxWidth = 110;
inline constexpr double CardMaxHeight = 160;
inline constexpr double CardRowFraction = 0.85; // start value of the card row centre Y, of ViewHeight
inline constexpr double CardZ = -55;

// --- dialog icons: scales ---------------------------------------------------------------------------------------
inline constexpr double DialogIconScale = 1.0;
inline constexpr double SettingsAnswerScale = 1.5;
inline constexpr double ExitAnswerScale = 1.05;

// --- dialog icon centres: X as a fraction of the doll width from the doll's X, Y of the about picture height ----
inline constexpr double AboutPrivacyX = -0.065;
inline constexpr double AboutPrivacyY = 0.75;
inline constexpr double AboutYesX = 0.085;
inline constexpr double AboutYesY = 0.75;
inline constexpr double AboutNoX = 0.01;
inline constexpr double AboutNoY = 0.75;
inline constexpr double SettingsYesX = -0.15;
inline constexpr double SettingsYesY = 0.86;
inline constexpr double SettingsNoX = 0.15;
inline constexpr double SettingsNoY = 0.86;
inline constexpr double ExitYesX = -0.09;
inline constexpr double ExitYesY = 0.65;
inline constexpr double ExitNoX = 0.11;
inline constexpr double ExitNoY = 0.65;

// --- the doll's face, as fractions of the doll frame ------------------------------------------------------------
inline constexpr double EyesCentreX = 0.532;
inline constexpr double EyesCentreY = 0.382;
inline constexpr double ColouredEyesCentreY = 0.384; // its X is LipsCentreX
inline constexpr double LipsCentreX = 0.526; // the start picture is centred here too
inline constexpr double LipsCentreY = 0.492;
inline constexpr double LipsScale = 1.1; // relative to the doll picture's own scale

// --- start picture and photos -----------------------------------------------------------------------------------
inline constexpr double StartPulseUnit = 0.0014;
inline constexpr double PhotoWidthFactor = 0.844; // doll width in a photo relative to the white body picture

// --- the about picture: a 9:16 portrait -------------------------------------------------------------------------
inline constexpr double AboutPictureHeightFraction = 0.9; // of ViewHeight
inline constexpr double AboutPictureWidthUnits = 9;
inline constexpr double AboutPictureHeightUnits = 16;
inline constexpr double AboutPictureTopFraction = 0.05; // of ViewHeight, above the picture
// The line "a dress-up game by" above the studio's name on the about picture, in shares of the picture's height. It
// is text over the picture, not part of it, so that it reads in the player's language.
inline constexpr double AboutByLineCentreY = 1130.0 / 1280;
inline constexpr double AboutByLineHeight = 60.0 / 1280;
inline constexpr double AboutByLineFontSize = 34.0 / 1280;

// --- view measurement in full-screen mode -----------------------------------------------------------------------
inline constexpr double FullScreenExtraWidth = 16; // the frame the borderless maximised window no longer has
inline constexpr double FullScreenCaptionFactor = 2; // caption heights added back to the view height

// --- the background plane ---------------------------------------------------------------------------------------
inline constexpr double BackgroundZ = 10;
inline constexpr double BackgroundDepthInset = 2; // how far in front of the background the view plane sits
inline constexpr double CardLayoutZ = -2; // the card plane, between the doll and the tool layer

} // namespace velmora::layout
