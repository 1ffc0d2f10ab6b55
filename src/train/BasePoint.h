#pragma once
// Where the intro drive stops the train in the base station.
#include "train/RouteMarker.h"

class BasePoint : public RouteMarker {};
