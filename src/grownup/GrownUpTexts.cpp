/*
 * Looks up each text of the grown-up corner in the installed translation at the moment of the
 * call, so a QString kept by a caller stays in the language it was fetched in. The English sources
 * stand as literals in QT_TRANSLATE_NOOP, which only marks them for extraction; one shared helper
 * does the lookup. Numbers go in after the lookup, so a translation can put them where its grammar
 * wants.
 */
#include "grownup/GrownUpTexts.h"

#include <QCoreApplication>

#include <array>

namespace velmora::grownup_texts {

namespace {

// Must stay equal to the "GrownUp" literal in the QT_TRANSLATE_NOOP marks. The extraction tool
// files the texts under that literal, and a lookup under another context would fall back to
// English.
constexpr char Context[] = "GrownUp";

QString Translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// The numbers the question is made of, as words; index 0 is two.
constexpr int FirstWordNumber = 2;
// Holds source texts, not translations: the table is fixed at compile time, before a translator
// can be installed, so NumberWord translates on each call.
constexpr std::array<const char*, 8> NumberWords { {
    QT_TRANSLATE_NOOP("GrownUp", "two"),
    QT_TRANSLATE_NOOP("GrownUp", "three"),
    QT_TRANSLATE_NOOP("GrownUp", "four"),
    QT_TRANSLATE_NOOP("GrownUp", "five"),
    QT_TRANSLATE_NOOP("GrownUp", "six"),
    QT_TRANSLATE_NOOP("GrownUp", "seven"),
    QT_TRANSLATE_NOOP("GrownUp", "eight"),
    QT_TRANSLATE_NOOP("GrownUp", "nine"),
} };

} // namespace

QString CornerTitle()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "For grown-ups"));
}

QString LockClosing()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Lock closing (stays full screen)"));
}

QString CameraAllowed()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Camera allowed"));
}

QString KeepPhotos()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Keep camera photos"));
}

QString FaceTracking()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Face tracking"));
}

QString RememberAll()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Remember every worn item"));
}

QString DeleteAllPictures()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Delete every saved picture"));
}

QString DeleteButton()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Delete"));
}

QString DeleteAgainToConfirm()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Tap again to delete"));
}

QString DeletedAll(int left)
{
    // With 3 pictures left the text reads "3 could not be deleted".
    if (left == 0)
        return Translated(QT_TRANSLATE_NOOP("GrownUp", "Deleted"));
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "%1 could not be deleted")).arg(left);
}

QString VolumeCeiling()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Loudest sound"));
}

QString PlayTime()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Play time"));
}

QString SwitchState(bool on)
{
    return on ? Translated(QT_TRANSLATE_NOOP("GrownUp", "On")) : Translated(QT_TRANSLATE_NOOP("GrownUp", "Off"));
}

QString CeilingChoice(int percent)
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "%1 %")).arg(percent);
}

QString PlayTimeChoice(int minutes)
{
    if (minutes == 0)
        return SwitchState(false);
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "%1 min")).arg(minutes);
}

QString GateQuestion(int first, int second)
{
    // The two-argument arg() fills both places in one pass, so a translation may swap %1 and %2. 3
    // and 4 give "what is three plus four?".
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "For grown-ups: what is %1 plus %2?"))
        .arg(NumberWord(first), NumberWord(second));
}

QString HoldTheLock()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "For grown-ups: hold the lock for three seconds"));
}

QString TimeToRest()
{
    return Translated(QT_TRANSLATE_NOOP("GrownUp", "Time to rest"));
}

QString NumberWord(int number)
{
    // 2 gives index 0 and 9 gives index 7. 1 gives -1 and 10 gives 8, both outside the table, so
    // they come back as digits. The index stays signed until the check has ruled out negatives.
    const int index = number - FirstWordNumber;
    if (index < 0 || index >= static_cast<int>(NumberWords.size()))
        return QString::number(number);
    return Translated(NumberWords[static_cast<std::size_t>(index)]);
}

} // namespace velmora::grownup_texts
