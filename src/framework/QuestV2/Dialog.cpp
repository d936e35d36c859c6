/*
 * Shows a dialogue part by part, with text, portrait, voice and option buttons. `nextBlock` drives
 * it: it disarms the part being left, runs its end function, and then displays the next part or
 * ends the dialogue. Displaying fills in the content, arms the input, has DialogLayout compute the
 * arrangement and places the box on the display. A pointer release or a chosen option leads back
 * to `nextBlock`. A change of language or scale displays the same part again without voice or new
 * buttons. Settings are shared by the boxes of the process.
 */
#include "framework/QuestV2/Dialog.h"

#include "framework/QuestV2/DialogLayout.h"
#include "framework/QuestV2/Inventory.h"
#include "framework/display/CutScene.h"
#include "framework/display/GameScreen.h"
#include "framework/display/Hover.h"
#include "framework/display/Hud.h"
#include "framework/display/View.h"
#include "framework/ext/Settings.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelMath.h"
#include "framework/utils/VelSoundController.h"
#include "framework/utils/Voice.h"
#include "runtime/core/Error.h"

#include <regex>

namespace vel {
namespace {

using VelMath::half;

constexpr double kMargins = 15;
constexpr double kAboveStrip = 3;

/// What `init` resets.
struct Configuration {
    Dialog::Setup setup;
    DialogFlow flow;
    std::string voiceSuffix{Dialog::DEFAULT_DUB_SUFFIX};
    // Zero means that no base has been set yet; see `setDubVolume`.
    double baseVolume = 0;
    double noPicExtraMargins = 0;
    double picY = 0;
    double ratio = 1;
};

Configuration config;
// From here on the values lie outside `config`, so they survive `init`.
Point stageOffset;
std::map<std::string, ClassRef> namedSounds;
std::optional<std::pair<std::regex, std::string>> alternativeClips;
ClassRef stampArt;
Ref<Bitmap> defaultPortrait;
// Set while a box is armed, so that `setStageOffset` can lay it out again. Being weak, it does not
// keep the box alive.
Weak<Dialog> current;
int boxesNumbered = 0;

bool isGiven(const DialogPosition& position) { return !std::holds_alternative<std::monostate>(position); }

} // namespace

// The base class is initialized before `dialogue_`, so the class is read from `dialogue` before
// that is moved from.
Dialog::Dialog(Dialogue dialogue)
    : GraphicsDesignExtension(dialogue.graphicsClass ? dialogue.graphicsClass : dialogGraphicsClass()),
      dialogue_(std::move(dialogue)), text_(inner("txt")), background_(&inner("bgcenter"))
{
    dialogue_.graphicsClass = graphicsDesignClass();
    // The counter is raised before use, so the first number is 1, which unlike 0 counts as a code.
    if (!dialogue_.dialogCode.isTruthy())
        dialogue_.dialogCode = ++boxesNumbered;
    text_.fitToText();
}

// With two parts, the first call shows part one, the second shows part two, and the third finds
// `shown_` equal to the size and removes the box. A dialogue without parts is removed at the first
// call.
void Dialog::nextBlock()
{
    stopDub();
    if (const DialogPart* leaving = shownPart()) {
        // The buttons must still be in `buttons_` here, because this call detaches their
        // listeners.
        destroy();
        for (const auto& button : std::exchange(buttons_, {}))
            removeChild(*button);
        leaving->dialogPartEndFunc.resolve(parent())();
    }
    if (shown_ == dialogue_.parts.size()) {
        removeSelf();
        return;
    }
    ++shown_;
    displayBlock(false);
}

void Dialog::removeSelf()
{
    if (const auto sound = namedSounds.find("close"); sound != namedSounds.end())
        VelSoundController::playSound(sound->second);
    // Read before REMOVE is sent, since a listener may take the box off its parent, and the finish
    // function is still resolved against that screen.
    Container* const screen = parent();
    dispatchEvent(DialogEvent::REMOVE);
    dialogue_.finish.resolve(screen)();
}

// The shown part and its buttons stay on display, and `shown_` is unchanged, which is what lets
// `addListeners` arm the same part again.
void Dialog::destroy()
{
    armed_ = false;
    // Another box may have become current in the meantime, and its entry must stay.
    if (current.get() == this)
        current = {};
    displayRoot().removeEventListeners(*this);
    for (const auto& button : buttons_) {
        button->removeEventListeners(*this);
        button->destroy();
    }
    LangController::unbind(*this, &Dialog::updateLang);
    stopDub();
}

void Dialog::addListeners()
{
    if (!shownPart())
        return;
    armed_ = true;
    current = this;
    if (!isRaw(*shownPart()))
        LangController::bind(*this, &Dialog::updateLang, false);
    // A part without options advances on a release anywhere outside the HUD and settings; one with
    // options only on a click on a button.
    if (buttons_.empty())
        displayRoot().addEventListener(PointerEvent::UP, *this, &Dialog::released);
    for (const auto& button : buttons_) {
        button->addListeners();
        button->addEventListener(DialogEvent::CLICK, *this, &Dialog::chosen);
    }
}

void Dialog::released(const PointerEvent& event)
{
    auto& target = static_cast<DisplayObject&>(*event.target);
    if (armed_ && !target.enclosing<Hud>() && !target.enclosing<Settings>() && !target.enclosing<SettingsScreen>())
        nextBlock();
}

void Dialog::chosen(const DialogEvent& event)
{
    // Resolved before `nextBlock`, which moves on to another part or may cost the box its parent.
    // The handler itself runs last, when the next part is already shown or the box has been
    // removed.
    const Function handler = shownPart()->handler.resolve(parent());
    nextBlock();
    DialogEvent choice{.dialog = this, .option = event.option};
    choice.type = DialogEvent::CLICK.name;
    handler(Arguments::of(choice));
}

void Dialog::applyLanguage() const
{
    text_->setEmbedFonts(LangController::embedFonts() || !LangController::isDefaultFont());
    text_.setDirection(LangController::direction());
    text_->setDefaultTextFormat({.font = LangController::font()});
}

// Needs a shown part. With `relayout` the part is already on display: its voice, buttons and
// listeners are left alone, but `animFunc` runs and PROGRESS is sent again.
void Dialog::displayBlock(bool relayout)
{
    const DialogPart& part = *shownPart();
    part.animFunc.resolve(parent())();
    // Only a click on a button runs the handler, so without buttons it could never be called.
    if (part.handler && part.buttons.empty())
        throw Error("You've defined a handler but didn't defined any buttons to go with it");

    std::string line = isRaw(part) ? part.txt : LangController::getString(part.txt);
    if (!isRaw(part) && !relayout)
        playDub(part.txt);
    // The shorter limit wins: a setting of 50 and a language limit of 40 give 40. A setting of 0
    // turns slicing off, whatever the language asks for.
    if (config.setup.automaticSlice != 0)
        line = sliceIntoLines(std::move(line), std::min(LangController::dialogsSlice(), config.setup.automaticSlice));
    applyLanguage();
    text_->setText(std::move(line));
    Hover::fixMainCursor();

    if (portrait_)
        removeChild(*portrait_);
    portrait_ = part.portrait ? make<PicContainer>(part.portrait) : nullptr;
    if (portrait_)
        addChild(portrait_);
    if (!relayout) {
        for (const DialogOption& option : part.buttons)
            addChild(buttons_.emplace_back(make<DialogBtn>(option)));
        // The buttons must exist by now, because `addListeners` chooses between release and click
        // by whether there are any.
        addListeners();
    }
    arrange(part);
    dispatchEvent(DialogEvent::PROGRESS, {.dialog = this, .hasOptions = !buttons_.empty()});
}

void Dialog::arrange(const DialogPart& part)
{
    const bool centredByPosition = part.position == DialogPosition(CENTER);
    // The part's own flow comes first, then the centred column that a CENTER position implies,
    // then the dialogue's flow, and last the shared one. A part's margin of 0 stands for the
    // default.
    DialogContent content{.text = {text_->width(), text_->height()},
                          .flow = part.flow.value_or(centredByPosition ? DialogFlow{CENTER, VERTICAL}
                                                                       : dialogue_.flow.value_or(config.flow)),
                          .margins = part.margins != 0 ? part.margins : kMargins,
                          .noPicExtraMargins = config.noPicExtraMargins,
                          .picY = config.picY,
                          .buttonsInColumn = DialogBtn::flowV() == DialogBtn::VERTICAL,
                          .buttonsCentred = DialogBtn::flowH() == DialogBtn::CENTER,
                          .buttonsAutoResize = DialogBtn::autoResize()};
    const bool centred = content.flow.flowH == CENTER;
    // A centred part without a portrait keeps the room for one, so that its bar is the same.
    if (const Ref<Bitmap>& picture = part.portrait || !centred ? part.portrait : defaultPortrait)
        content.portrait = picture->bounds();
    for (const auto& button : buttons_)
        content.buttons.push_back({button->width(), button->height()});

    const DialogLayout layout(content);
    text_->setPosition(layout.text);
    background_->setPosition({layout.background.x, layout.background.y});
    background_->setWidth(layout.background.width);
    background_->setHeight(layout.background.height);
    if (portrait_)
        portrait_->setPosition(layout.portrait);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->updateLoc(layout.buttons[i]);

    // The caps and the stamp go first, as `place` reads the width and height of the whole box.
    fitCapsAndStamp(content.margins);
    place(part, content.margins, content.portrait ? std::optional(layout.portrait.y) : std::nullopt);
    // `place` has set x afresh, so the shift is added afterwards. A portrait at x -110 with
    // margins of 15 moves the box 125 to the right, which makes room for the portrait beside it.
    if (!centred && content.portrait)
        setX(x() + content.margins - content.portrait->x);
}

// Works in design units: sizes in pixels are multiplied by `ratio`. A position comes from the
// part, else from the dialogue, else from the setup; if none gives one, the box stands at middle
// height.
void Dialog::place(const DialogPart& part, double margins, std::optional<double> portraitY)
{
    const Point display = displayRoot().size();
    const double ratio = config.ratio;
    const Inventory* strip =
        Inventory::instance() && Inventory::instance()->visible() ? Inventory::instance() : nullptr;
    // Centred in the width that a vertical strip leaves free: a display of 800, a strip of 100 and
    // a box of 400 at ratio 1 give 350 - 200 + 1 = 151.
    setX(half(display.x - (strip && strip->isVertical() ? strip->width() : 0)) * ratio - half(width()) + 1);

    DialogPosition position = isGiven(part.position) ? part.position : dialogue_.position;
    if (!isGiven(position))
        position = config.setup.position;
    double top = half(display.y) * ratio - half(height());
    if (const auto* offset = std::get_if<Point>(&position)) {
        // The offset counts from middle height; its x is not used.
        top += offset->y;
    } else if (position == DialogPosition(TOP)) {
        // A portrait that rises above the box's origin has a negative y, so the box moves down by
        // that much: margins of 15 and a y of -80 give 94.
        top = portraitY ? margins - *portraitY - 1 : 0;
    } else if (position == DialogPosition(BOTTOM)) {
        const bool onStrip = strip && !strip->isVertical() && !dynamic_cast<CutScene*>(View::currentScreen());
        const double floor = onStrip ? strip->bounds().y * ratio - kAboveStrip : display.y * ratio - margins;
        // The height includes the part of a portrait above the origin, hence the correction: a
        // floor of 497, a height of 120 and a portrait at -40 put the origin at 417, and the lower
        // edge at the floor.
        top = floor - height() - portraitY.value_or(0);
    }
    setY(top + stageOffset.y * ratio);
}

void Dialog::fitCapsAndStamp(double margins)
{
    const Rect centre = background_->bounds();
    for (const bool isTop : {true, false}) {
        if (DisplayObject* cap = getInner(isTop ? "bgtop" : "bgbottom", {.optional = true})) {
            cap->setPosition({centre.x, isTop ? centre.y - cap->height() : centre.bottom()});
            cap->setWidth(centre.width);
        }
    }
    // The old stamp goes first, so that it does not count in the width and height that place the
    // new one. In a box of 400 by 150 with margins of 15, a stamp of 40 by 20 lands at (330, 130).
    if (stamp_)
        removeChild(*std::exchange(stamp_, nullptr));
    if (!stampArt)
        return;
    stamp_ = stampArt.create<DisplayObject>();
    Utils::makeDisplayObjectUnresponsive(*stamp_);
    stamp_->setPosition({width() - stamp_->width() - 2 * margins, height() - stamp_->height()});
    addChild(stamp_);
    setMouseEnabled(false);
}

Value Dialog::getSavedState()
{
    Value state = GraphicsDesignExtension::getSavedState();
    // Saved as an index from zero: 1 while the second part is shown, and the number of parts when
    // none has been.
    dialogue_.save(state, shown_ == 0 ? dialogue_.parts.size() : shown_ - 1);
    return state;
}

Dialog* Dialog::instance() { return current.get(); }

void Dialog::setInstance(Dialog* box) { current = box; }

DialogPart Dialog::createPart(std::string txt, Ref<Bitmap> portrait, Callback animFunc)
{
    return {.txt = std::move(txt), .portrait = std::move(portrait), .animFunc = std::move(animFunc)};
}

DialogFlow Dialog::createFlowObject(Word flowH, Word flowV)
{
    if (flowH == LEFT && flowV == VERTICAL)
        throw Error("Horizontal flow = LEFT && Vertical flow = VERTICAL?! Check again please");
    return {flowH, flowV};
}

Ref<Bitmap> Dialog::createDialogPic(ClassRef graphicsClass, Point anchor)
{
    return createDialogPicFromDisplayObject(*graphicsClass.create<DisplayObject>(), anchor);
}

Ref<Bitmap> Dialog::createDialogPicFromDisplayObject(DisplayObject& object, Point anchor)
{
    auto picture = make<Bitmap>(BitmapData::of(object));
    // With the default anchor of (-10, 0), a picture 100 wide gets x -110 and y 0.
    picture->setPosition(
        {anchor.x != 0 ? anchor.x - picture->width() : 0, anchor.y != 0 ? anchor.y - picture->height() : 0});
    return picture;
}

// Call it before the setters that write to `config`, since it puts flow, margins, voice suffix,
// base volume and ratio back to their defaults. The buttons' resizing and flow are reset as well.
void Dialog::init(Setup setup)
{
    DialogBtn::init(setup.buttonGraphicsClass);
    config = {.setup = std::move(setup)};
}

void Dialog::setFlow(DialogFlow flow) { config.flow = flow; }

DialogFlow Dialog::flow() { return config.flow; }

void Dialog::setNoPicExtraMargins(double margins) { config.noPicExtraMargins = margins; }

void Dialog::setPicY(double y) { config.picY = y; }

void Dialog::setAutomaticSlice(int characters) { config.setup.automaticSlice = characters; }

void Dialog::setStageOffset(Point offset, double ratio)
{
    stageOffset = offset;
    config.ratio = ratio;
    if (current)
        current->updateLang();
}

void Dialog::setDefaultDialogActor(Ref<Bitmap> portrait) { defaultPortrait = std::move(portrait); }

Ref<Bitmap> Dialog::defaultDialogActor() { return defaultPortrait; }

void Dialog::setSound(const std::string& name, ClassRef sound) { namedSounds[name] = sound; }

void Dialog::setStamp(ClassRef graphicsClass) { stampArt = graphicsClass; }

bool Dialog::rawTxt() { return config.setup.rawTxt; }

ClassRef Dialog::dialogGraphicsClass() { return config.setup.graphicsClass; }

// A prefix "pkg::" and a key "intro" name the clip "pkg::intro_MP3" under the default suffix. An
// alternative suffix is added only if the language has a text under the longer key; otherwise the
// renaming rule, if set, is applied to the key.
void Dialog::playDub(std::string key)
{
    if (!config.setup.voicePrefix || LangController::isMute())
        return;
    if (const std::string& suffix = LangController::alternative(); !suffix.empty()) {
        if (LangController::keyExists(key + suffix))
            key += suffix;
        else if (alternativeClips)
            key = std::regex_replace(key, alternativeClips->first, alternativeClips->second);
    }
    const std::string clip = *config.setup.voicePrefix + key + config.voiceSuffix;
    if (!config.setup.ignoreMissingVoice || ClassRef::find(clip))
        Voice::dialogue().speak(ClassRef::named(clip));
}

void Dialog::stopDub() { Voice::dialogue().stop(); }

// If the first volume is 0.4, that is the base; a later 0.5 gives 0.4 again, and 1 gives 0.8. A
// first volume of 0 sets no base, so the next call is taken as the first.
void Dialog::setDubVolume(double volume)
{
    Voice::dialogue().setVolume(config.baseVolume == 0 ? volume : volume * config.baseVolume * 2);
    if (config.baseVolume == 0)
        config.baseVolume = volume;
}

double Dialog::volume() { return Voice::dialogue().volume(); }

// The inverse of the slider in `setDubVolume`, so it needs a base other than 0.
double Dialog::convertVolumeToSlider() { return volume() / (config.baseVolume * 2); }

void Dialog::setDubSuffix(std::string suffix) { config.voiceSuffix = std::move(suffix); }

void Dialog::setAlternativeGender(const std::string& pattern, std::string replacement)
{
    // Replaces an earlier rule. A malformed pattern throws std::regex_error before that, so the
    // earlier rule stays.
    alternativeClips.emplace(std::regex(pattern), std::move(replacement));
}

} // namespace vel
