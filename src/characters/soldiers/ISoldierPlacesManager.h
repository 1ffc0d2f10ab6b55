#pragma once
// The places on the train where hired soldiers stand, and which of them are usable and free.
class SoldierPlace;

class ISoldierPlacesManager {
public:
    virtual ~ISoldierPlacesManager() = default;
    // Resets every place and rebuilds the usable set from the saved purchases.
    virtual void Initialize() = 0;
    virtual int ActivePlacesCount() const = 0;
    virtual bool ExistsFreePlaces() const = 0;
    virtual int FreePlacesCount() const = 0;
    // The free usable place that comes last in the hierarchy; null when there is none.
    virtual SoldierPlace* GetFreePlace() const = 0;
};
