#pragma once
// ContentNode moved to the engine layer; this forward stays until every branch includes the new path.
#include "platform/content/ContentNode.h"
