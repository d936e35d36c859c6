#pragma once

#include "framework/QuestV2/DialogBtn.h"
#include "framework/QuestV2/PicContainer.h"
#include "framework/QuestV2/events/DialogEvent.h"

namespace vel {

/// The dialogue box: it shows and speaks one part after another. A release of the pointer anywhere but on the HUD
/// advances it, unless the part has options. Its art has "bgcenter" and "txt", and may have "bgtop" and "bgbottom".
///
/// A host listens for DialogEvent::PROGRESS and REMOVE, calls `nextBlock` once, and adds the box as its child.
class Dialog : public GraphicsDesignExtension, public DialogWords {
public:
    static constexpr std::string_view DEFAULT_DUB_SUFFIX = "_MP3";

    struct Setup {
        ClassRef graphicsClass;
        ClassRef buttonGraphicsClass;
        DialogPosition position;
        /// Parts show their text as it stands, and are not spoken.
        bool rawTxt = false;
        /// Goes before a key to name its clip: a package with its "::", or empty. Without one there are no voices.
        std::optional<std::string> voicePrefix;
        bool ignoreMissingVoice = false;
        /// The longest line, where the language asks for no shorter one; 0 leaves texts unbroken.
        int automaticSlice = 50;
    };

    explicit Dialog(Dialogue dialogue);

    /// Shows the next part, or after the last one removes the box.
    void nextBlock();
    /// Sends REMOVE, and then runs the finish function.
    void removeSelf();
    /// Disarms and silences the shown part.
    void destroy();
    /// Arms it again.
    void addListeners();

    const Value& dialogCode() const { return dialogue_.dialogCode; }
    /// Null before the first part.
    const DialogPart* shownPart() const { return shown_ == 0 ? nullptr : &dialogue_.parts[shown_ - 1]; }
    Value getSavedState() override;

    /// The box that is laid out again when the scene is rescaled, or null.
    static Dialog* instance();
    static void setInstance(Dialog* box);

    static DialogPart createPart(std::string txt, Ref<Bitmap> portrait = {}, Callback animFunc = {});
    static DialogFlow createFlowObject(Word flowH = LEFT, Word flowV = HORIZONTAL);
    /// A portrait. Its right and bottom edges lie at the anchor, except where that is 0.
    static Ref<Bitmap> createDialogPic(ClassRef graphicsClass, Point anchor = kDefaultAnchor);
    static Ref<Bitmap> createDialogPicFromDisplayObject(DisplayObject& object, Point anchor = kDefaultAnchor);

    // Settings for every box of the process.
    static void init(Setup setup);
    static void setFlow(DialogFlow flow);
    static DialogFlow flow();
    static void setNoPicExtraMargins(double margins);
    static void setPicY(double y);
    static void setAutomaticSlice(int characters);
    /// How far the scene is moved up, in pixels, and its design units to a pixel.
    static void setStageOffset(Point offset, double ratio);
    static void setDefaultDialogActor(Ref<Bitmap> portrait);
    static Ref<Bitmap> defaultDialogActor();
    /// The sound named "close" is played when a box removes itself.
    static void setSound(const std::string& name, ClassRef sound);
    /// A badge in the corner of every box.
    static void setStamp(ClassRef graphicsClass);
    static bool rawTxt();
    static ClassRef dialogGraphicsClass();

    static void playDub(std::string key);
    static void stopDub();
    /// The first call after `init` sets the base volume; a later one is a slider, on which 0.5 is that base.
    static void setDubVolume(double volume);
    static double volume();
    static double convertVolumeToSlider();
    static void setDubSuffix(std::string suffix);
    /// Renames a key's clip while the language has an alternative suffix that the key has no text for.
    static void setAlternativeGender(const std::string& pattern, std::string replacement);

private:
    static constexpr Point kDefaultAnchor{-10, 0};

    static bool isRaw(const DialogPart& part) { return part.rawTxt.value_or(rawTxt()); }
    void applyLanguage() const;
    void displayBlock(bool relayout);
    void arrange(const DialogPart& part);
    void place(const DialogPart& part, double margins, std::optional<double> portraitY);
    void fitCapsAndStamp(double margins);
    void updateLang() { displayBlock(true); }
    void released(const PointerEvent& event);
    void chosen(const DialogEvent& event);

    Dialogue dialogue_;
    /// How many parts have been shown.
    std::size_t shown_ = 0;
    bool armed_ = false;
    TextExtend text_;
    Ref<DisplayObject> background_;
    Ref<PicContainer> portrait_;
    Ref<DisplayObject> stamp_;
    std::vector<Ref<DialogBtn>> buttons_;
};

} // namespace vel
