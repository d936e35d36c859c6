/*
 * Gives pictures a key made from their pixels, so that a save can name a picture without
 * containing it. One map leads from picture to reference for saving, the other from key to picture
 * for loading. A saved key can be resolved only after its picture has been registered in the
 * current run, which is what preloading is for.
 */
#include "framework/utils/BitmapReference.h"

#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Md5.h"

#include <map>

namespace vel {
namespace {

constexpr auto kAlias = "com.velmora.utils::BitmapReference";
// The comma expression runs the registration during static initialization; the bool merely gives
// it a place to stand.
const bool aliasIsRegistered = (Amf3::registerAlias(kAlias, [] { return std::make_shared<BitmapReference>(); }), true);

// Part of the save format: another rectangle gives other digests, and keys in existing saves would
// no longer be found.
constexpr Rect kSample{20, 20, 50, 30};

// The Ref keeps each registered picture alive, so the bare pointers used as keys below cannot come
// to mean a different picture.
std::map<std::string, Ref<Bitmap>> pictures;
std::map<const Bitmap*, BitmapReference> references;

} // namespace

const BitmapReference& BitmapReference::create(Bitmap& picture)
{
    // Without this check, a picture registered twice would collide with itself.
    if (const auto known = references.find(&picture); known != references.end())
        return known->second;
    const std::string key = md5(picture.data().getPixels(kSample));
    // Pictures that differ only outside the sampled area collide too. The first one keeps its
    // place.
    if (const auto [other, isNew] = pictures.emplace(key, &picture); !isNew)
        throw Error("Bitmap hash collision: " + picture.text() + "/" + other->second->text() + " " + key);
    return references.emplace(&picture, key).first->second;
}

Ref<Bitmap> BitmapReference::reconstruct(const BitmapReference& reference)
{
    const auto found = pictures.find(reference.key());
    return found == pictures.end() ? nullptr : found->second;
}

void BitmapReference::preloadBitmapHashes(std::span<const Ref<Bitmap>> all)
{
    for (const auto& picture : all)
        create(*picture);
}

Value BitmapReference::saved(Bitmap* picture)
{
    return picture ? Value(std::make_shared<BitmapReference>(create(*picture))) : Value();
}

Ref<Bitmap> BitmapReference::fromSaved(const Value& value)
{
    if (value.isNull())
        return nullptr;
    // A value of another kind is refused, whereas a proper reference with an unregistered key
    // gives null.
    const auto* reference = value.object<BitmapReference>();
    if (!reference)
        value.refuse("a bitmap reference");
    return reconstruct(*reference);
}

std::string BitmapReference::alias() const { return kAlias; }

} // namespace vel
