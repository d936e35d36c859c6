/*
 * Animation records are turned into saved values and back. The two record functions mirror each
 * other field by field, so a field added to one needs its partner in the other. Frames keep their
 * kind: a label is saved as text, and a frame without one as its number.
 */
#include "framework/display/AnimObject.h"

#include "framework/utils/Utils.h"
#include "runtime/sound/Sound.h"

namespace vel {

Value cloneKeepClass(const std::optional<AnimObject>& record)
{
    if (!record)
        return {};
    // The sound takes one of three forms: false for a silent record, a class text, or none.
    Value saved = Value::record({{"actorClass", Utils::classTextOrNone(record->actorClass)},
                                 {"anim", savedFrame(record->anim)},
                                 {"func", record->func.saved()},
                                 {"sound", record->silent ? Value(false) : Utils::classTextOrNone(record->sound)},
                                 {"deEngine", {}}});
    if (const auto& lock = record->deEngine)
        saved.set("deEngine", Value::record({{"disable", lock->disable}, {"enable", lock->enable}}));
    // Written only when there is a place, so the reader does not demand this field as it does the
    // first three.
    if (record->loc)
        saved.set("loc", *record->loc);
    return saved;
}

std::optional<AnimObject> populateObjectsClasses(const Value& saved)
{
    if (saved.isNull())
        return std::nullopt;
    // Every such record is written with these, none standing for none: one that lacks them has lost what it plays, or
    // what follows.
    for (const char* field : {"actorClass", "anim", "func"}) {
        if (!saved.has(field))
            saved[field].refuse("present");
    }
    AnimObject record{.actorClass = Utils::savedGraphicsOrNone(saved["actorClass"]),
                      .anim = frameFromSaved(saved["anim"]),
                      .func = FunctionReference::fromSaved(saved["func"]),
                      .silent = saved["sound"] == Value(false)};
    // Neither false nor none passes this test. Both leave the sound empty, and only silent tells
    // them apart.
    if (saved["sound"].isTruthy())
        record.sound = Utils::savedClass(saved["sound"], classOf<Sound>());
    if (const Value lock = saved["deEngine"]; !lock.isNull())
        record.deEngine = {lock["disable"].asBool(), lock["enable"].asBool()};
    if (!saved["loc"].isNull())
        record.loc = saved["loc"].asPoint();
    return record;
}

Value savedFrame(const Frame& frame) { return frame.label().empty() ? Value(frame.number()) : Value(frame.label()); }

Frame frameFromSaved(const Value& saved)
{
    if (!saved.isTruthy())
        return {};
    return saved.isText() ? Frame(saved.asText()) : Frame(saved.asInt());
}

} // namespace vel
