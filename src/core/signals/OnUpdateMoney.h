#pragma once
// The money balance changed; the money display refreshes.
struct OnUpdateMoney {};
