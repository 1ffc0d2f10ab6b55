#pragma once
// A purchase the station offers: a purchase zone shown on the ground with its price label.
#include <string>

#include "platform/Math.h"

enum class OfferKind { Carriage, Platform, Turret };

struct ShopOffer {
    std::string zone;  // the zone's object path, the bot walks to it
    std::string name;  // "Wagon_2", "Wagon_2_FR", "Container_Wagon_1"
    OfferKind kind = OfferKind::Carriage;
    int price = 0;
    Vec3 position{0.f};
};

// What a zone sells, read from its name as the station labels it.
OfferKind OfferKindOf(const std::string& zoneName);
