#include "framework/QuestV2/PopupExtension.h"
#include "game/Popups.h"

namespace qb {

/// The office's notice board, with the photo of the opening day.
class Puboard : public PopupExtension {
public:
    Puboard() : PopupExtension(Asset{"Puboard_GD"})
    {
        onFirstOpening(*this, [this] { createUseItem(Asset{"Photo_GD"}).addAction("zodida2"); });
    }
};
const ClassRegistration<Puboard, PopupExtension> puboard("QB.popups::Puboard");

/// The fortune machine's note, with the staff machine's code of this run.
class Puznote : public PopupExtension {
public:
    Puznote() : PopupExtension(Asset{"Puznote_GD"})
    {
        inner<TextField>("txt").setText(Code::getCode(classOf<PustaffmachineA>()));
    }
};
const ClassRegistration<Puznote, PopupExtension> puznote("QB.popups::Puznote");

} // namespace qb
