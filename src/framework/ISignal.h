#pragma once
// Marks a record that travels on the framework signal bus (SignalBus). Records are small values.
struct ISignal {};
