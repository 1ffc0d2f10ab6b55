/*
 * Stores the object's world position, parents included, when the marker awakes.
 */
#include "train/RouteMarker.h"

void RouteMarker::Awake() { _position = transform().position(); }
