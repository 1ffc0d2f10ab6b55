#include "platform/Handle.h"

namespace {
struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero id is empty
    std::vector<uint32_t> freeList;
    size_t live = 0;
    uint64_t serial = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

ObjectRegistry::Id ObjectRegistry::Register(EngineObject* object) {
    auto& r = Reg();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::Unregister(Id id) {
    auto& r = Reg();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    r.freeList.push_back(id.index);
    --r.live;
}

EngineObject* ObjectRegistry::Resolve(Id id) {
    auto& r = Reg();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Reg().live; }

EngineObject::EngineObject() : _id(ObjectRegistry::Register(this)), _serial(++Reg().serial) {}
EngineObject::~EngineObject() { ObjectRegistry::Unregister(_id); }
