#pragma once
// A purchasable object was bought; the soldier places manager re-checks its places.
struct OnUpdateUpgrade {};
