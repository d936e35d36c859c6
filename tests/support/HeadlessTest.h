#pragma once

#include "host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace vel {

/// A test that is itself a headless host: it calls `advance`, `tap`, `stage`, `audio` and the rest directly.
/// An error in any turn fails it, also one that was recorded and never taken. Static services are not reset between
/// tests: ctest gives each a process of its own.
class HeadlessTest : public testing::Test, public HeadlessHost {
protected:
    explicit HeadlessTest(const HeadlessOptions& options = {}) : HeadlessHost(options) {}
    ~HeadlessTest() override;

    /// Makes a T and puts it on the stage.
    template <class T, class... Parameters>
    T& show(Parameters&&... parameters)
    {
        const Ref<T> object = make<T>(std::forward<Parameters>(parameters)...);
        stage().addChild(object);
        return *object;
    }

    /// A sound class without a file, unless that name is a class already.
    static ClassRef defineSound(const std::string& name, Milliseconds length = 1s);
};

} // namespace vel
