#pragma once

#include "framework/utils/KeyedReference.h"
#include "runtime/core/Function.h"
#include "runtime/display/Frame.h"

namespace vel {

/// A function in a form that can be saved: its key in a registry that lives as long as the process. Keys are the same
/// in every run, so a save resolves once the screens have registered their functions again.
class FunctionReference : public KeyedReference {
public:
    using KeyedReference::KeyedReference;

    /// The parts joined with "|": a class as its class text, an object as its object text, none as "null".
    template <class First, class... Rest>
    static std::string createKey(const First& first, const Rest&... rest)
    {
        return (keyPart(first) + ... + ("|" + keyPart(rest)));
    }

    /// Replaces whatever was registered under that key.
    static FunctionReference createFunctionReference(std::string key, Function function);
    /// Registers a published method under the object's text and the method's name.
    static FunctionReference createFunctionReference(Object& object, std::string_view method);
    /// Empty for the reference to nothing; throws for a key that nobody has registered.
    static Function reconstructFunctionReference(const FunctionReference& reference);

    const std::string& func() const { return key(); }
    /// True also for the reference to nothing.
    bool isRegistered() const;
    bool operator==(const FunctionReference& other) const { return key() == other.key(); }

    /// The reference to nothing is saved as none.
    Value saved() const;
    /// A reference that `mayComeLater` is left to be resolved when it is called: the action of a thing that a screen
    /// makes only in play, as a maze makes the ways of a spot, is registered again only when the screen makes it again.
    static FunctionReference fromSaved(const Value& value, bool mayComeLater = false);
    /// Runs a restore, and then throws, naming its field, for the first other reference that it has read whose key is
    /// still not registered: a function that a constructor registers, or a screen as it finishes its own restore. One
    /// that nobody has registered by then would fail only when it is called, long after the game has been handed to
    /// the player.
    static void resolveAfter(const std::function<void()>& restore);
    std::string alias() const override;

private:
    static std::string keyPart(const std::string& text) { return text; }
    static std::string keyPart(const char* text) { return text; }
    static std::string keyPart(ClassRef type) { return type.text(); }
    static std::string keyPart(const Object* object) { return object ? object->text() : "null"; }
    static std::string keyPart(const Frame& frame) { return frame.text(); }
};

} // namespace vel
