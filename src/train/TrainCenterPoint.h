#pragma once
// The middle of a carriage, where a tank lands.
#include "train/TrainMarkerPoint.h"

class TrainCenterPoint : public TrainMarkerPoint {};
