#pragma once

#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// The loading overlay: one animation, centred on top of everything.
class AsyncLoader : public GraphicsDesignExtension {
public:
    using GraphicsDesignExtension::GraphicsDesignExtension;

    static void init(ClassRef graphicsClass);
    /// Both do nothing when the overlay is that way already. Hiding undoes the offset.
    static void show(Point offset = {});
    static void hide();

private:
    void centre();
};

} // namespace vel
