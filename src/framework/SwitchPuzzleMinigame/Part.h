#pragma once

#include "runtime/display/Container.h"

namespace vel::SwitchPuzzleMinigame {

/// One tile of a SwitchPuzzleGame.
class Part : public Container {
public:
    /// The part of the picture that it shows is the one within its rect.
    Part(const Ref<DisplayObject>& picture, int solvedIndex) : solvedIndex_(solvedIndex)
    {
        addChild(picture);
        setButtonMode(true);
    }

    /// Its place in the finished picture, and the place where it stands.
    int solvedIndex() const { return solvedIndex_; }
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

private:
    int solvedIndex_;
    int currentIndex_ = 0;
};

} // namespace vel::SwitchPuzzleMinigame
