#include "runtime/core/Object.h"

#include <vector>

namespace vel {
namespace {

ClassRef underConstruction;

// Never destroyed: static services still release objects while the process exits.
std::vector<Object*>& releasedObjects()
{
    static auto* const objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::Construction::Construction(ClassRef type) : outer_(std::exchange(underConstruction, type)) {}

Object::Construction::~Construction() { underConstruction = outer_; }

Object::Object() : type_(std::exchange(underConstruction, {})) {}

Object::~Object()
{
    if (alive_)
        *alive_ = false;
    // Only a constructor that throws after handing out a reference leaves its object in the list.
    if (released_)
        std::erase(releasedObjects(), this);
}

std::string Object::text() const { return "[object " + type_.shortName() + "]"; }

void Object::release()
{
    if (--references_ == 0 && !std::exchange(released_, true))
        releasedObjects().push_back(this);
}

const std::shared_ptr<bool>& Object::lifeline()
{
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

void Object::freeReleased()
{
    auto& objects = releasedObjects();
    while (!objects.empty()) {
        Object* const object = objects.back();
        objects.pop_back();
        object->released_ = false;
        if (object->references_ == 0)
            delete object;
    }
}

} // namespace vel
