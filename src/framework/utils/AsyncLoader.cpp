/*
 * Manages one shared overlay, which init must create before show or hide is called, or they throw.
 * Whether it has a parent is the record of its being shown, so no separate flag can disagree with
 * the stage.
 */
#include "framework/utils/AsyncLoader.h"

#include "framework/display/Engine.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

namespace vel {
namespace {

Ref<AsyncLoader> instance;

AsyncLoader& overlay()
{
    if (!instance)
        throw Error("AsyncLoader was not initialized, please do so using 'AsyncLoader.init()'");
    return *instance;
}

} // namespace

void AsyncLoader::init(ClassRef graphicsClass)
{
    instance = make<AsyncLoader>(graphicsClass);
    instance->setScale(host().display().fullScreenWidth() / displayRoot().size().x);
    instance->centre();
}

void AsyncLoader::show(Point offset)
{
    // Leaving early also keeps a repeated call from adding its offset a second time.
    if (overlay().parent())
        return;
    overlay().setPosition(overlay().position() + offset);
    displayRoot().addChild(instance);
}

void AsyncLoader::hide()
{
    if (!overlay().parent())
        return;
    overlay().removeFromParent();
    // Back to the centre, because show adds its offset to the position it finds.
    overlay().centre();
}

void AsyncLoader::centre()
{
    const Point screen = Engine::getScreenSize();
    setPosition({(screen.x - localBounds().width) / 2, (screen.y - localBounds().height) / 2});
}

} // namespace vel
