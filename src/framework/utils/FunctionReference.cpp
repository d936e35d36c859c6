/*
 * Keeps a process-wide table from key to function, so that a save needs to hold just the key.
 * createFunctionReference() fills the table, and reconstructFunctionReference() looks a key up in
 * it when the function is wanted. During a restore, fromSaved() notes the references whose keys
 * are still missing, and resolveAfter() checks those again once the restore is through.
 */
#include "framework/utils/FunctionReference.h"

#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"

#include <unordered_map>

namespace vel {
namespace {

constexpr auto kAlias = "com.velmora.utils::FunctionReference";
// The registration runs as a side effect of initialising this constant; the comma expression only
// gives it a value.
const bool aliasIsRegistered =
    (Amf3::registerAlias(kAlias, [] { return std::make_shared<FunctionReference>(); }), true);

std::unordered_map<std::string, Function>& registry()
{
    // Made on first use, so that initialisers in other source files can register functions
    // whatever order they run in.
    static std::unordered_map<std::string, Function> functions;
    return functions;
}

/// The saved references read since the last restore began whose keys were not registered then.
std::vector<Value>& unresolved()
{
    static std::vector<Value> values;
    return values;
}

} // namespace

void FunctionReference::resolveAfter(const std::function<void()>& restore)
{
    // Reads made outside a restore may have left entries here, and they must not count against
    // this one.
    unresolved().clear();
    restore();
    // A key registered at any moment of the restore passes, since the check comes after it. The
    // exchange empties the list even when refuse() throws part way.
    for (const Value& value : std::exchange(unresolved(), {})) {
        if (const auto* reference = value.object<FunctionReference>(); !reference->isRegistered())
            value.refuse("a function that is registered, and '" + reference->key() + "' is not");
    }
}

FunctionReference FunctionReference::createFunctionReference(std::string key, Function function)
{
    if (!function)
        throw Error("func parameter cannot be a String when the key is a String ('" + key +
                    "'), the function must be passed as reference because it cannot be retrieved automatically "
                    "inside this function.");
    registry()[key] = std::move(function);
    return FunctionReference(std::move(key));
}

FunctionReference FunctionReference::createFunctionReference(Object& object, std::string_view method)
{
    Function function = findMethod(object, method);
    if (!function)
        throw Error("Function '" + object.text() + "." + std::string(method) + " is not public (or does not exist).");
    // An object whose text is "hero" and the method "jump" give the key "hero|jump". Objects with
    // equal texts share a key, and the last one registered answers for both.
    return createFunctionReference(createKey(&object, std::string(method)), std::move(function));
}

Function FunctionReference::reconstructFunctionReference(const FunctionReference& reference)
{
    if (!reference)
        return {};
    const auto found = registry().find(reference.key());
    if (found == registry().end())
        throw Error("FunctionReference '" + reference.key() +
                    "' not found, forgot to register in the screen's constructor?");
    // This is a copy, so registering the key again later does not change a function already handed
    // out.
    return found->second;
}

bool FunctionReference::isRegistered() const { return !*this || registry().contains(key()); }

Value FunctionReference::saved() const { return *this ? Value(std::make_shared<FunctionReference>(*this)) : Value(); }

FunctionReference FunctionReference::fromSaved(const Value& value, bool mayComeLater)
{
    if (value.isNull())
        return FunctionReference();
    const auto* reference = value.object<FunctionReference>();
    if (!reference)
        value.refuse("a function reference");
    if (!mayComeLater && !registry().contains(reference->key()))
        unresolved().push_back(value);
    return *reference;
}

std::string FunctionReference::alias() const { return kAlias; }

} // namespace vel
