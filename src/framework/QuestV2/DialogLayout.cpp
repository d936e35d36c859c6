/*
 * Works out a dialogue box's geometry from sizes alone, without touching a display object. The
 * constructor picks the centred or the left layout. Either one first sizes the background around
 * the text and portrait, then lets the buttons enlarge it, and only then places the text, so that
 * it is centred in the enlarged box. block_ starts as the text's height and grows with what is
 * stacked under it.
 */
#include "framework/QuestV2/DialogLayout.h"

#include "framework/utils/VelMath.h"

#include <algorithm>

namespace vel {
namespace {

using VelMath::half;

/// How far above the middle of a centred box its text, with any buttons below it, stands.
constexpr double kCentredTextLift = 5;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. "é" is C3 A9: C3 counts and
// A9 does not, so it is one character.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

} // namespace

// The number of lines is rounded up and the length shared out among them. 100 characters at a
// lineLength of 40 need 3 lines, so the target is 33, and a line breaks at its first space from
// the 33rd character on. A word is not split, so a line can run past the target. With a lineLength
// of 0 or less the target is 0 and each space becomes a break.
std::string sliceIntoLines(std::string text, int lineLength)
{
    const auto length = std::ranges::count_if(text, startsCharacter);
    const auto target = length == 0 || lineLength <= 0 ? 0 : length / ((length + lineLength - 1) / lineLength);
    int column = 0;
    for (char& c : text) {
        column += startsCharacter(c) ? 1 : 0;
        if (c == ' ' && column >= target)
            c = '\n';
        if (c == '\n')
            column = 0;
    }
    return text;
}

DialogLayout::DialogLayout(const DialogContent& content) : block_(content.text.y)
{
    if (content.flow.flowH == DialogWords::CENTER)
        locateCenter(content);
    else
        locateLeft(content);
}

// A text of 200 by 40 with margins of 15, a stacked picture of 100 by 80 and no buttons gives a
// width of 230 and a height of 165, then 225. The block is 40 + 80 - 15 = 105 high, so the text
// stands at y = 60 - 5 = 55 and the portrait at 55 + 40 + 15 = 110.
void DialogLayout::locateCenter(const DialogContent& content)
{
    const double m = content.margins;
    const Rect picture = content.portrait.value_or(Rect{});
    const bool stacked = content.flow.flowV == DialogWords::VERTICAL;
    // References, so that the growth made by locateButtons() counts in the lines below.
    double& width = background.width;
    double& height = background.height;

    width = std::max(picture.width, content.text.x) + 2 * m;
    height = content.text.y + 3 * m + (stacked ? picture.height : 0);
    locateButtons(content);
    if (stacked)
        block_ += picture.height - m;
    height += 4 * m;

    text = {(width - content.text.x) / 2, (height - block_) / 2 - kCentredTextLift};
    portrait = {(width - (picture.width + m / 2)) / 2 - picture.x,
                stacked ? text.y + content.text.y + m : height - picture.height};
    // The text is already placed, so this change of height does not move it.
    if (content.picY != 0) {
        portrait.y = content.picY;
        if (content.text.y < picture.height)
            height += content.picY - content.text.y;
        else if (content.text.y > picture.height)
            height = content.text.y + content.picY;
        height += m / 2;
    }
    shiftButtonsToText();
}

// Without a portrait or buttons, a text of 200 by 40 with margins of 20 gets a background of 220
// by 60 and stands at (10, 10), half a margin from each edge.
void DialogLayout::locateLeft(const DialogContent& content)
{
    const double m = content.margins;
    const Rect picture = content.portrait.value_or(Rect{});
    background = {0, 0, content.text.x + m, content.text.y + m};
    if (content.portrait) {
        background.x = picture.x - m;
        background.width += m + half(picture.width) - picture.x;
        background.height = std::max(picture.bottom() + m, background.height);
    }
    locateButtons(content);
    // Added after the buttons are placed, so that their gaps are not stretched by it.
    if (!content.portrait) {
        background.width += content.noPicExtraMargins;
        background.height += content.noPicExtraMargins;
    }

    text = {background.x + half(background.width - picture.x) - half(content.text.x),
            half(background.height) - half(block_)};
    portrait = {0, half(background.height) - half(picture.height)};
    if (content.buttonsInColumn && content.portrait && content.buttonsAutoResize)
        shiftButtonsToText();
}

void DialogLayout::locateButtons(const DialogContent& content)
{
    // The two methods below read the first or the widest button and so need at least one.
    if (content.buttons.empty())
        return;
    if (content.buttonsInColumn)
        locateVertical(content);
    else
        locateHorizontal(content);
}

// Two buttons 60 wide in a box of 300 with margins of 15 and no picture leave 165 spare, so three
// gaps of 55: they stand at x = 70 and 185, and the width becomes 330. If they are 160 wide, 35 is
// lacking; the gap falls back to the margin.
void DialogLayout::locateHorizontal(const DialogContent& content)
{
    const double m = content.margins;
    const Rect picture = content.portrait.value_or(Rect{});
    double spare = background.width - m + picture.x;
    for (const Point button : content.buttons)
        spare -= button.x;
    background.width -= std::min(spare, 0.0);
    const double gap = spare < 0 ? m : spare / static_cast<double>(content.buttons.size() + 1);

    Point place{m + gap + picture.right(), half(background.height) - half(block_) + content.text.y + m};
    if (content.flow.flowH == DialogWords::CENTER)
        place.y += content.picY;
    background.height += content.buttons.front().y;
    block_ += content.buttons.front().y;
    for (const Point button : content.buttons) {
        buttons.push_back(place);
        place.x += gap + button.x;
    }
    background.width = std::max(background.width, place.x + picture.width + 2 * m);
}

// Each button adds its height and a gap to both the background and the block, so the first place
// must be taken before the loop. Three buttons 40 high in a box of 100 with margins of 15 and no
// picture lack 35, so the gap is 15 and the box grows by 3 * 55 to 265.
void DialogLayout::locateVertical(const DialogContent& content)
{
    const double m = content.margins;
    const Rect picture = content.portrait.value_or(Rect{});
    double spare = background.height - m + picture.y - half(picture.height);
    for (const Point button : content.buttons)
        spare -= button.y;
    background.width += half(std::ranges::max(content.buttons, {}, &Point::x).x);
    const double gap = spare < 0 ? m : spare / static_cast<double>(content.buttons.size() + 1);

    Point place{m + picture.x, half(background.height) - half(block_) + content.text.y + 2 * m + gap};
    for (const Point button : content.buttons) {
        if (content.buttonsCentred)
            place.x = (content.portrait ? content.text.x / 2 : content.text.x - 10) - button.x / 2;
        buttons.push_back(place);
        background.height += button.y + gap;
        block_ += button.y + gap;
        place.y += button.y + gap;
    }
}

// The buttons were placed as if the text began at x = 0.
void DialogLayout::shiftButtonsToText()
{
    for (Point& button : buttons)
        button.x += text.x;
}

} // namespace vel
