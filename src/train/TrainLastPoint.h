#pragma once
// The rear end of a carriage, which enemies chase while they run behind the train.
#include "train/TrainMarkerPoint.h"

class TrainLastPoint : public TrainMarkerPoint {};
