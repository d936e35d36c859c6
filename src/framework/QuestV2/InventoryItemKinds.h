/*
 * Each class overrides click, which Item calls on a tap, and the kinds that carry data of their
 * own extend getSavedState with it.
 */
#pragma once

#include "framework/QuestV2/InventoryItem.h"

// The four kinds that the factories of InventoryItem make.

namespace vel {

class InvUseItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;

protected:
    void click() override;
};

class InvLookItem : public InventoryItem {
public:
    // Takes no amount, so the base gets the default count of 1 and leaves the art's text alone.
    InvLookItem(ClassRef graphicsClass, PopupRequest popup) : InventoryItem(graphicsClass), popup_(popup) {}
    Value getSavedState() override;

protected:
    void click() override;

private:
    PopupRequest popup_;
};

class InvClickItem : public InventoryItem {
public:
    InvClickItem(ClassRef graphicsClass, FunctionReference function, Amount amount = {})
        : InventoryItem(graphicsClass, std::move(amount)), function_(std::move(function))
    {}
    // Replaces what a tap calls, and also what is saved from then on.
    void setFunc(FunctionReference function) { function_ = std::move(function); }
    Value getSavedState() override;

protected:
    void click() override;

private:
    FunctionReference function_;
};

class InvNavItem : public InventoryItem {
public:
    // As with look items, the count stays at the default of 1.
    InvNavItem(ClassRef graphicsClass, ClassRef navClass) : InventoryItem(graphicsClass), navClass_(navClass) {}
    Value getSavedState() override;

protected:
    void click() override;

private:
    ClassRef navClass_;
};

} // namespace vel
