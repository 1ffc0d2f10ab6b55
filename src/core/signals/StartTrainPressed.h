#pragma once
// The start-train button was pressed in the start zone; the level ends its upgrade phase.
struct StartTrainPressed {};
