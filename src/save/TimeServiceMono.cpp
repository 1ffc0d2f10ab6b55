/*
 * Hands the platform's delta time to the owned service on each Update.
 */
#include "save/TimeServiceMono.h"

#include "platform/Time.h"

void TimeServiceMono::Update() { _timeService.UpdateFromMono(Time::deltaTime()); }
