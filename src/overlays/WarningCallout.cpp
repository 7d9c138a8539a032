/*
 * Takes a message bubble through showing, counting, fading and hiding, one timer tick at a time. A
 * new message is shown at once or queued; when the bubble hides, the next in the queue follows, or
 * the lasting message once the queue is empty. Count, duration and queue all live in the
 * GameState, so a short-lived object can serve each tick.
 */
#include "overlays/WarningCallout.h"

#include "game/GameContext.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

#include <QDir>

#include <algorithm>

namespace velmora {

namespace {

// The opacity is a single-precision value: nine steps of 0.1 from 1 land just below 0.1, so the fade takes nine
// ticks, not ten.
constexpr double FadeStep = 0.1;
constexpr double HideBelowOpacity = 0.1;

// A lasting message is for a grown-up who may stand back from the screen: larger, in a larger bubble that keeps
// this far from the window's edges.
constexpr qreal LastingFontSize = 16;
constexpr QSizeF LastingCalloutMaxSize { 600, 320 };
constexpr qreal LastingCalloutMargin = 20;

constexpr QChar ZeroWidthSpace { 0x200B };

} // namespace

void WarningCallout::Bind(const GameContext& context)
{
    context.controls.WarningTimer->onTimer = [&context] { WarningCallout(context).WarningTimerTimer(); };
}

// For display only: with the added characters the result no longer names the same file.
QString BreakablePath(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QDir::separator(), QString(QDir::separator()) + ZeroWidthSpace);
    return shown;
}

void WarningCallout::ShowWarning(const QString& text, int ticks) const
{
    GameState& state = m_context.state;
    // Asking again for the text already on show does not queue it but restarts its count. A
    // message that has begun to fade is replaced at once.
    if (messageFullyVisible() && text != m_context.controls.WarningText->text()) {
        // A text already in the queue keeps its place and the ticks it was first given.
        const bool waiting = std::any_of(state.WaitingWarnings.cbegin(), state.WaitingWarnings.cend(),
            [&text](const WaitingWarning& waiting) { return waiting.text == text; });
        if (!waiting)
            state.WaitingWarnings.push_back({ text, ticks });
        return;
    }
    show(text, ticks);
}

bool WarningCallout::ShowWarningOnce(QLatin1StringView topic, const QString& text, int ticks) const
{
    QSet<QString>& told = m_context.state.WarningTopicsTold;
    if (told.contains(topic))
        return false;
    // Marked before showing, so a message that only joins the queue counts as told too.
    told.insert(topic);
    ShowWarning(text, ticks);
    return true;
}

void WarningCallout::ShowLastingWarning(const QString& text) const
{
    // One lasting text is kept, and a later call replaces it. It stays in the state so that
    // showNext can bring it back.
    m_context.state.LastingWarning = text;
    showLasting();
}

void WarningCallout::WarningTimerTimer() const
{
    GameState& state = m_context.state;
    Node& callout = *m_context.controls.WarningCalloutRectangle;
    ++state.WarningTickCount;
    // With a duration of 20, ticks 1 to 20 leave the bubble opaque, tick 21 makes the first cut
    // and tick 29 hides it.
    if (state.WarningTickCount > state.WarningDurationTicks) {
        const float faded = static_cast<float>(static_cast<float>(callout.opacity()) - FadeStep);
        callout.setOpacity(faded);
    }
    if (static_cast<float>(callout.opacity()) < HideBelowOpacity) {
        state.WarningTickCount = 0;
        callout.setVisible(false);
        // The timer must stop before showNext, because show starts it again; stopped afterwards,
        // the next message would never fade.
        m_context.controls.WarningTimer->setEnabled(false);
        showNext();
    }
}

// Topics already told stay told, so ShowWarningOnce does not repeat them after this.
void WarningCallout::HideWarning() const
{
    GameState& state = m_context.state;
    state.WaitingWarnings.clear();
    state.LastingWarning.clear();
    state.LastingWarningShown = false;
    m_context.controls.WarningCalloutRectangle->setVisible(false);
    m_context.controls.WarningTimer->setEnabled(false);
}

void WarningCallout::show(const QString& text, int ticks) const
{
    const Controls& ui = m_context.controls;
    GameState& state = m_context.state;
    state.LastingWarningShown = false;
    // Size and font are set each time because showLasting may have left larger ones.
    ui.WarningCalloutRectangle->setSize(WarningCalloutSize.width(), WarningCalloutSize.height());
    ui.WarningText->setFontSize(TextNode::DefaultFontSize);
    ui.WarningText->setText(text);
    ui.WarningCalloutRectangle->bringToFront();
    ui.WarningCalloutRectangle->setVisible(true);
    ui.WarningCalloutRectangle->setOpacity(1);
    state.WarningTickCount = 0;
    state.WarningDurationTicks = ticks;
    ui.WarningTimer->setEnabled(true);
}

void WarningCallout::showLasting() const
{
    const Controls& ui = m_context.controls;
    CalloutRectangleNode& callout = *ui.WarningCalloutRectangle;
    const Node* layer = callout.parent();
    // The least size wins over the room: a layer 200 wide leaves 160, yet the callout gets 240. A
    // layer 500 wide gives 460, and one 1000 wide stops at 600.
    const auto fit = [](qreal room, qreal most, qreal least) { return std::max(std::min(room, most), least); };
    callout.setSize(
        fit(layer->width() - 2 * LastingCalloutMargin, LastingCalloutMaxSize.width(), WarningCalloutSize.width()),
        fit(layer->height() - 2 * LastingCalloutMargin, LastingCalloutMaxSize.height(), WarningCalloutSize.height()));
    ui.WarningText->setFontSize(LastingFontSize);
    ui.WarningText->setText(m_context.state.LastingWarning);
    callout.bringToFront();
    callout.setVisible(true);
    callout.setOpacity(1);
    // No tick may count or fade this message, so the timer stays off until an ordinary one is
    // shown.
    ui.WarningTimer->setEnabled(false);
    m_context.state.LastingWarningShown = true;
}

void WarningCallout::showNext() const
{
    GameState& state = m_context.state;
    if (!state.WaitingWarnings.empty()) {
        const WaitingWarning next = state.WaitingWarnings.front();
        state.WaitingWarnings.pop_front();
        show(next.text, next.ticks);
    } else if (!state.LastingWarning.isEmpty()) {
        showLasting();
    }
}

// A lasting message does not make others wait. A count equal to the duration is still fully
// visible, matching WarningTimerTimer, which fades only beyond it.
bool WarningCallout::messageFullyVisible() const
{
    const GameState& state = m_context.state;
    return m_context.controls.WarningCalloutRectangle->visible() && !state.LastingWarningShown
        && m_context.controls.WarningTimer->enabled() && state.WarningTickCount <= state.WarningDurationTicks;
}

} // namespace velmora
