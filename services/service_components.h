#pragma once

namespace mirumoa {

// The services' scripts by the names the scenes use: advertising and the video clip's player.
void RegisterServiceComponents();

}  // namespace mirumoa
