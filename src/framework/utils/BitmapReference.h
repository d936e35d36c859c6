#pragma once

#include "framework/utils/KeyedReference.h"
#include "runtime/display/Bitmap.h"

namespace vel {

/// A picture in a form that can be saved: the digest of its pixels from (20, 20) to (70, 50).
class BitmapReference : public KeyedReference {
public:
    using KeyedReference::KeyedReference;

    /// Registers the picture for the life of the process. Throws when another picture has the same digest.
    static const BitmapReference& create(Bitmap& picture);
    /// Null for a key that nobody has registered.
    static Ref<Bitmap> reconstruct(const BitmapReference& reference);
    static void preloadBitmapHashes(std::span<const Ref<Bitmap>> pictures);

    /// No picture is saved as none.
    static Value saved(Bitmap* picture);
    static Ref<Bitmap> fromSaved(const Value& value);
    std::string alias() const override;
};

} // namespace vel
