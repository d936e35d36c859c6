#pragma once

#include "framework/QuestV2/UseItem.h"

namespace vel {

/// An item whose class directly extends this one leaves its screen when it is first used.
class SingleClickItem : public UseItem {
public:
    using UseItem::UseItem;
};

} // namespace vel
