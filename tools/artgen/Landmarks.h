#pragma once

#include <QPointF>
#include <QRectF>

// The doll's body landmarks on the 876 x 1280 doll canvas. Every doll picture is drawn against these, so items sit
// on the body by construction. Eye and mouth positions are where the game places its eye and lip pictures.
namespace velmora::art::doll {

inline constexpr double CanvasWidth = 876;
inline constexpr double CanvasHeight = 1280;

inline constexpr double AxisX = 463;  // the body's centre line

// Face: eye line and eye centre, the mouth and the lips picture's centre; the coloured-eye picture's centre.
inline constexpr QPointF EyeCentre{0.532 * CanvasWidth, 0.382 * CanvasHeight};
inline constexpr QPointF ColouredEyeCentre{0.526 * CanvasWidth, 0.384 * CanvasHeight};
inline constexpr QPointF Mouth{0.526 * CanvasWidth, 0.492 * CanvasHeight};
inline constexpr double EyeSpacing = 62;  // from the eye centre to each eye
inline constexpr double EyeRadiusX = 40;
inline constexpr double EyeRadiusY = 35;
inline constexpr double IrisRadius = 29;
inline constexpr double PupilRadius = 13;
inline constexpr QPointF LeftEye{EyeCentre.x() - EyeSpacing, EyeCentre.y()};   // the doll's right eye, viewer's left
inline constexpr QPointF RightEye{EyeCentre.x() + EyeSpacing, EyeCentre.y()};
inline constexpr double BrowY = 424;
inline constexpr QPointF Nose{AxisX + 1, 572};

// Head: an egg shape, round on top and narrowing to the chin.
inline constexpr double HeadRadius = 160;  // half width at the widest
inline constexpr double HeadTop = 242;
inline constexpr double ChinY = 690;

// Ears and lobes (earrings hang from the lobes).
inline constexpr double EarOffsetX = 157;   // ear centre from the axis
inline constexpr double EarCentreY = 518;
inline constexpr double EarRadiusX = 22;
inline constexpr double EarRadiusY = 40;
inline constexpr QPointF LeftLobe{AxisX - EarOffsetX - 4, 556};
inline constexpr QPointF RightLobe{AxisX + EarOffsetX + 4, 556};

// Neck, shoulders and torso.
inline constexpr double NeckHalfWidth = 40;
inline constexpr double NeckTop = 650;
inline constexpr double NeckBaseY = 762;  // where the neck meets the shoulders
inline constexpr double ShoulderY = 792;
inline constexpr double ShoulderHalfWidth = 140;
inline constexpr double ChestHalfWidth = 116;
inline constexpr double WaistY = 960;
inline constexpr double WaistHalfWidth = 92;
inline constexpr double HipY = 1035;
inline constexpr double HipHalfWidth = 116;
inline constexpr double CrotchY = 1080;

// Arms hang a little away from the body.
inline constexpr QPointF LeftShoulder{AxisX - ShoulderHalfWidth + 14, ShoulderY + 22};
inline constexpr QPointF LeftElbow{AxisX - 182, 932};
inline constexpr QPointF LeftWrist{AxisX - 200, 1030};
inline constexpr QPointF LeftHand{AxisX - 205, 1060};
inline constexpr double UpperArmWidth = 50;
inline constexpr double WristWidth = 34;

// Legs.
inline constexpr double LegOffsetX = 54;   // leg centre from the axis
inline constexpr double ThighHalfWidth = 50;
inline constexpr double KneeY = 1160;
inline constexpr double AnkleY = 1236;
inline constexpr double KneeWidth = 66;
inline constexpr double AnkleHalfWidth = 26;
inline constexpr double SoleY = 1272;

// Hem lines of the dresses.
inline constexpr double HemMini = 1068;
inline constexpr double HemKnee = 1140;
inline constexpr double HemMidi = 1196;
inline constexpr double HemFloor = 1266;

// Mirror of an x coordinate across the body axis.
constexpr double mirrorX(double x) { return 2 * AxisX - x; }
constexpr QPointF mirror(QPointF p) { return {mirrorX(p.x()), p.y()}; }

// The whole canvas.
inline constexpr QRectF Canvas{0, 0, CanvasWidth, CanvasHeight};

} // namespace velmora::art::doll
