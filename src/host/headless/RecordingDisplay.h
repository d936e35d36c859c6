#pragma once

#include "runtime/Host.h"

namespace vel {

/// Keeps the orientation and the pointers that were asked of the display, and ignores the rest.
struct RecordingDisplay : Display {
    double width = 0;

    Orientation turned = Orientation::Default;
    bool systemPointer = true;
    /// The hot spots of the registered pointers.
    std::map<std::string, Point> pointers;
    std::string pointer;

    double fullScreenWidth() const override { return width; }
    void setFullScreen(bool /*on*/) override {}
    Orientation orientation() const override { return turned; }
    void setOrientation(Orientation orientation) override { turned = orientation; }
    void setKeepAwake(bool /*on*/) override {}
    void setMultiTouch(bool /*on*/) override {}
    void setContextMenu(bool /*shown*/, bool /*builtInEntries*/) override {}
    void showSystemPointer(bool shown) override { systemPointer = shown; }
    bool supportsNativePointers() const override { return true; }
    void registerPointer(const std::string& name, const BitmapData& /*picture*/, Point hotSpot) override
    {
        pointers[name] = hotSpot;
    }
    void choosePointer(const std::string& name) override { pointer = name; }
};

} // namespace vel
