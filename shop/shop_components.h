#pragma once

namespace mirumoa {

// The shop's scripts by the names its scene and templates use: the shop, its list and the buy and
// fertilizer popups.
void RegisterShopComponents();

}  // namespace mirumoa
