#pragma once

#include "runtime/Host.h"

namespace vel {

/// Keeps what was asked of the display, for anyone to read.
struct RecordingDisplay : Display {
    double width = 0;
    bool nativePointers = true;

    bool fullScreen = false;
    Orientation turned = Orientation::Default;
    bool keepAwake = false;
    bool multiTouch = true;
    bool contextMenu = true;
    bool builtInMenuEntries = true;
    bool systemPointer = true;
    /// The hot spots of the registered pointers.
    std::map<std::string, Point> pointers;
    std::string pointer;

    double fullScreenWidth() const override { return width; }
    void setFullScreen(bool on) override { fullScreen = on; }
    Orientation orientation() const override { return turned; }
    void setOrientation(Orientation orientation) override { turned = orientation; }
    void setKeepAwake(bool on) override { keepAwake = on; }
    void setMultiTouch(bool on) override { multiTouch = on; }
    void setContextMenu(bool shown, bool builtInEntries) override
    {
        contextMenu = shown;
        builtInMenuEntries = builtInEntries;
    }
    void showSystemPointer(bool shown) override { systemPointer = shown; }
    bool supportsNativePointers() const override { return nativePointers; }
    void registerPointer(const std::string& name, const BitmapData& /*picture*/, Point hotSpot) override
    {
        pointers[name] = hotSpot;
    }
    void choosePointer(const std::string& name) override { pointer = name; }
};

} // namespace vel
