/*
 * Works out the about picture's frame by plain arithmetic, then applies it to the nodes. The view
 * is measured first, because the frame comes from the view size held in the state. The by-line
 * takes fractions of the finished frame, so it scales with the picture.
 */
#include "layout/AboutPicture.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/ViewMetrics.h"
#include "platform/Nodes.h"

namespace velmora {

AboutPictureFrame AboutPictureFrameFor(double viewWidth, double viewHeight)
{
    using namespace layout;
    AboutPictureFrame frame;
    frame.height = AboutPictureHeightFraction * viewHeight;
    frame.width = frame.height * AboutPictureWidthUnits / AboutPictureHeightUnits;
    frame.y = AboutPictureTopFraction * viewHeight;
    // At 9:16, 90 % and 5 %, a 900 x 2000 view starts with 1012.5 x 1800 at y 100; that is too
    // wide, so it becomes 900 x 1600 at y 100 + 200 = 300.
    if (frame.width > viewWidth) {
        frame.width = viewWidth;
        frame.height = viewWidth / AboutPictureWidthUnits * AboutPictureHeightUnits;
        frame.y += (viewHeight - frame.height) / 2;
    }
    frame.x = (viewWidth - frame.width) / 2;
    return frame;
}

void PlaceAboutPicture(const GameContext& context)
{
    UpdateViewMetrics(context);
    GameState& state = context.state;
    const AboutPictureFrame frame = AboutPictureFrameFor(state.ViewWidth, state.ViewHeight);
    state.AboutPictureWidth = frame.width;
    state.AboutPictureHeight = frame.height;
    RectangleNode& about = *context.controls.AboutRectangle;
    about.setSize(frame.width, frame.height);
    about.setPosition({ frame.x, frame.y });
    TextNode& byLine = *context.controls.AboutByLineText;
    byLine.setSize(frame.width, layout::AboutByLineHeight * frame.height);
    byLine.setPosition({ 0, (layout::AboutByLineCentreY - layout::AboutByLineHeight / 2) * frame.height });
    byLine.setFontSize(layout::AboutByLineFontSize * frame.height);
}

} // namespace velmora
