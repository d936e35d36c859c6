#pragma once

#include "framework/display/Actor.h"

#include <map>

namespace vel {

class GameScreen;

/// By child name: a text for a field; a number for a clip, which is its frame, or for a single picture its rotation.
using MirrorData = std::map<std::string, std::variant<int, std::string>>;

/// Shows the state of a pop-up in the scene, over the thing that opens it. Its picture is the child of the screen's
/// art that bears the pop-up's short name.
class PopupMirror : public GraphicsDesignExtension {
public:
    PopupMirror(ClassRef popupClass, Actor& item);

    /// Actors of these classes stay in front of every mirror.
    static void setPlayerClasses(std::vector<ClassRef> actorClasses);

    /// Also makes it visible.
    void updateMirror(const MirrorData& data);
    void bumpMirrorAboveItem();
    /// Hides the picture and gives it back to the screen's art.
    void destroy();
    Value getSavedState() override;

private:
    ClassRef popupClass_;
    Ref<Actor> item_;
    Weak<GameScreen> screen_;
    Ref<Container> picture_;
};

} // namespace vel
