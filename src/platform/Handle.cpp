/*
 * Gives each engine object a slot id on construction and erases it on destruction, after which
 * handles to it resolve to null. The table is a function-local static, so it exists even for
 * objects constructed during static initialisation.
 */
#include "platform/Handle.h"

namespace {
struct Registry {
    SlotMap<EngineObject*> objects;
    uint64_t serial = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

ObjectRegistry::Id ObjectRegistry::Register(EngineObject* object) { return Reg().objects.Insert(object); }

void ObjectRegistry::Unregister(Id id) { Reg().objects.Erase(id); }

EngineObject* ObjectRegistry::Resolve(Id id) {
    EngineObject* const* found = Reg().objects.Get(id);
    return found ? *found : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Reg().objects.size(); }

EngineObject::EngineObject() : _id(ObjectRegistry::Register(this)), _serial(++Reg().serial) {}
EngineObject::~EngineObject() { ObjectRegistry::Unregister(_id); }
