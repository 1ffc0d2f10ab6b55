#pragma once
// A scene-wide framework service that lives outside the system object: every active SingleMono of
// the scene is injectable. (On the system object itself use an ordinary component.)
#include "framework/InjectedMono.h"

class SingleMono : public InjectedMono {};
