#pragma once
// Past this point no more enemies spawn and those on the ground fall behind.
#include "train/RouteMarker.h"

class PreFinishPoint : public RouteMarker {};
