/*
 * Turns a portrait's art into a bitmap on first use and keeps it for later calls; preloading the
 * whole cast goes through that same conversion.
 */
#include "game/QB/Characters.h"

#include "framework/QuestV2/Dialog.h"
#include "framework/utils/BitmapReference.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {
namespace {
const ClassRegistration<Characters>
    registration("QB::Characters", {},
                 {{"DIALOG_ACTOR_MAIN", [] { return std::any(Ref<Bitmap>(Characters::DIALOG_ACTOR_MAIN)); }}});
}

Portrait::operator Ref<Bitmap>() const
{
    // The keys only view the art names, so a portrait's name has to outlive this map, as the
    // constants' names do.
    static std::map<std::string_view, Ref<Bitmap>> drawn;
    Ref<Bitmap>& picture = drawn[art.name];
    if (!picture)
        picture = Dialog::createDialogPic(art);
    return picture;
}

void Characters::registerPortraits()
{
    const std::vector<Ref<Bitmap>> all{ZODIDA,  DAVID, FAT,     BURGER,  MURDERER, GIFTY, COMIC, CINEMA, MANAGER,
                                       UNKNOWN, COP,   CHINESE, FORTUNE, CHINA,    SIT,   CHEF,  CANDY};
    BitmapReference::preloadBitmapHashes(all);
}

} // namespace qb
