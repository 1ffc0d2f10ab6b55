#pragma once
// Keeps only the scenery near the main camera active. The scenery along a route is cut into chunks
// (child objects, each covering `_chunkLength` of z from `_firstZ` on); a chunk shows while it
// overlaps [camera z - `_behind`, camera z + `_ahead`], so the renderer never walks the props of the
// whole route.
#include <vector>

#include "platform/Component.h"

class SceneryChunks : public Component {
public:
    // Scene data.
    std::vector<GameObject*> _chunks;  // in z order
    float _firstZ = 0.f;               // z where the first chunk begins
    float _chunkLength = 40.f;
    float _behind = 10.f;              // the camera looks down the route: little behind it shows
    float _ahead = 170.f;              // a little past the fog's end

    void LateUpdate() override;
    // Which chunks show for a camera at z (also used before the first frame).
    void ShowAround(float cameraZ);
};
