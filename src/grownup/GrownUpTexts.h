#pragma once

#include <QString>

namespace velmora {

// Every text of the grown-up corner, in one place for the translators (context "GrownUp"). They are for grown-ups,
// so they may be words; the child's way through the game stays in pictures.
namespace grownup_texts {

// The corner's title.
QString CornerTitle();
// The text beside each switch and each row of choices.
QString LockClosing();
QString CameraAllowed();
QString KeepPhotos();
QString FaceTracking();
QString RememberAll();
QString VolumeCeiling();
QString PlayTime();
QString DeleteAllPictures();
// What the delete button shows: before a tap, after the first (asking for the second), after deleting (`left` is how
// many pictures could not be deleted).
QString DeleteButton();
QString DeleteAgainToConfirm();
QString DeletedAll(int left);
// What a switch shows when on and when off.
QString SwitchState(bool on);
// A volume ceiling choice, in per cent.
QString CeilingChoice(int percent);
// A play-time choice: off for 0, else the minutes.
QString PlayTimeChoice(int minutes);
// The question at the gate, the two numbers in words.
QString GateQuestion(int first, int second);
// What the locked gate asks of a grown-up before its question.
QString HoldTheLock();
// The words on the time-to-rest screen.
QString TimeToRest();
// `number` (2 to 9) as a word.
QString NumberWord(int number);

} // namespace grownup_texts

} // namespace velmora
