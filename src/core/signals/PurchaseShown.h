#pragma once
// Something just bought has appeared on the train (a carriage, a platform, a gun): the camera takes
// a short look at it.
class Transform;

struct PurchaseShown {
    Transform* Bought = nullptr;
};
