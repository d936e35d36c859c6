#pragma once

#include "framework/display/TextExtend.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

struct Tip {
    /// A text key, or the text itself when it is raw.
    std::string txt;
    ClassRef graphicsOverride;
    bool rawTxt = false;
    /// Speaks the key's voice clip.
    bool dub = false;
};

/// A tip that follows the pointer while it is over a bound object. Its art has the children "bgcenter" and "txt".
class Tooltip : public GraphicsDesignExtension {
public:
    Tooltip(const Tip& tip, DisplayObject& initiator);
    DisplayObject* initiator() const { return initiator_.get(); }
    void destroy();

    /// `voicePrefix` goes before a key to name its clip: a package with its "::", or empty. Without one tips are
    /// silent.
    static void init(Container& container, ClassRef tipArt, bool rawText = false,
                     std::optional<std::string> voicePrefix = {});
    static Tip createTooltip(std::string keyOrText) { return {.txt = std::move(keyOrText)}; }
    static void bind(DisplayObject& object, Tip tip);
    static void bind(DisplayObject& object, std::string keyOrText)
    {
        bind(object, createTooltip(std::move(keyOrText)));
    }
    static void unbind(DisplayObject& object);
    static void stopDub();

private:
    void updateLang();
    void follow();

    TextExtend field_;
    std::string key_;
    Weak<DisplayObject> initiator_;
};

} // namespace vel
