#pragma once
// Passing this point wins the level.
#include "train/RouteMarker.h"

class FinishPoint : public RouteMarker {};
