/*
 * Makes the button of a dialogue option, sizes it around its caption and reports a click with the
 * option's ID. Construction sets the caption and the layout; `addListeners` and `destroy` then
 * switch its reactions on and off, so the dialogue can arm it again. Art, flow, resizing and
 * pointer art are settings shared by the buttons.
 */
#include "framework/QuestV2/DialogBtn.h"

#include "framework/QuestV2/Dialog.h"
#include "framework/display/Hover.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/VelMath.h"

namespace vel {
namespace {

// Added once per dimension, so it is split between two opposite sides.
constexpr double kMargins = 10;

struct {
    ClassRef art;
    bool autoResize = true;
    DialogBtn::Flow flowH = DialogBtn::LEFT;
    DialogBtn::Flow flowV = DialogBtn::HORIZONTAL;
    ClassRef pointerArt;
} settings;

} // namespace

DialogBtn::DialogBtn(const DialogOption& option)
    : GraphicsDesignExtension(option.overrideGraphicsClass ? option.overrideGraphicsClass : settings.art),
      option_(option), raw_(option.rawTxt.value_or(Dialog::rawTxt()))
{
    if (!option.txt.empty()) {
        const TextExtend& caption = caption_.emplace(inner("txt"));
        // Taken before the field is fitted to its text, because a centred button of fixed size
        // gets this height back below.
        const double drawnHeight = caption->height();
        caption.fitToText();
        updateLang();
        if (flowH() == CENTER && !autoResize()) {
            const double textWidth = caption->width();
            caption->setAutoSize(AutoSize::None);
            caption->setWidth(textWidth);
            caption->setHeight(drawnHeight);
        }
    }
    setButtonMode(true);
    setMouseChildren(false);
    if (isClip())
        createOwnHover([this] { resize(); });
    resize();
}

void DialogBtn::addListeners()
{
    listen(PointerEvent::CLICK, &DialogBtn::click);
    Hover::bind(*this, settings.pointerArt, settings.pointerArt);
    // A raw caption is not looked up by key, so a change of language does not concern it.
    if (caption_ && !raw_)
        LangController::bind(*this, &DialogBtn::updateLang, false);
}

void DialogBtn::destroy()
{
    removeEventListener(PointerEvent::CLICK, *this, &DialogBtn::click);
    LangController::unbind(*this, &DialogBtn::updateLang);
    Hover::unbind(*this);
}

void DialogBtn::click() { dispatchEvent(DialogEvent::CLICK, {.option = option_.optionID}); }

void DialogBtn::updateLang()
{
    if (caption_)
        LangController::setTextDirect(caption_->txt(), option_.txt, raw_);
}

// A caption of 80 by 20 gets a background of 90 by 30 and stands at (5, 5). Without resizing the
// background keeps its size and the caption is only centred in it. A button without a caption is
// left as drawn.
void DialogBtn::resize()
{
    if (!caption_)
        return;
    TextField& caption = caption_->txt();
    DisplayObject& background = inner("bg");
    if (autoResize()) {
        background.setWidth(caption.width() + kMargins);
        background.setHeight(caption.height() + kMargins);
    }
    caption.setPosition({VelMath::half(background.width()) - VelMath::half(caption.width()),
                         VelMath::half(background.height()) - VelMath::half(caption.height())});
}

void DialogBtn::init(ClassRef art, bool autoResize, Flow flowH, Flow flowV)
{
    // The pointer art is passed along because the whole struct is replaced; without it, `init`
    // would drop what `setHover` set.
    settings = {art, autoResize, flowH, flowV, settings.pointerArt};
}

void DialogBtn::setAutoResize(bool on) { settings.autoResize = on; }

void DialogBtn::setFlow(Flow flowH, Flow flowV)
{
    settings.flowH = flowH;
    settings.flowV = flowV;
}

// Takes effect at a button's next `addListeners`, which is where the pointer art is read.
void DialogBtn::setHover(ClassRef pointerClass) { settings.pointerArt = pointerClass; }

bool DialogBtn::autoResize() { return settings.autoResize; }

DialogBtn::Flow DialogBtn::flowH() { return settings.flowH; }

DialogBtn::Flow DialogBtn::flowV() { return settings.flowV; }

} // namespace vel
