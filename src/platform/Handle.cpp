/*
 * The base constructor claims a slot and the base destructor frees it, so handles still resolve
 * while derived destructors run.
 */
#include "platform/Handle.h"

ObjectRegistry::Id ObjectRegistry::Register(EngineObject* object) { return s_objects.Insert(object); }

void ObjectRegistry::Unregister(Id id) { s_objects.Erase(id); }

size_t ObjectRegistry::LiveCount() { return s_objects.size(); }

EngineObject::EngineObject() : _id(ObjectRegistry::Register(this)), _serial(++ObjectRegistry::s_serial) {}
EngineObject::~EngineObject() { ObjectRegistry::Unregister(_id); }
