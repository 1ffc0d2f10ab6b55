#include "app/bot/ShopOffer.h"

OfferKind OfferKindOf(const std::string& name) {
    if (name.rfind("Container_", 0) == 0) return OfferKind::Turret;
    // "Wagon_2" is a carriage, "Wagon_2_FR" a platform on it.
    const size_t second = name.find('_', name.find('_') + 1);
    return second == std::string::npos ? OfferKind::Carriage : OfferKind::Platform;
}
