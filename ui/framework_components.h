#pragma once

namespace mirumoa {

// Makes the screen framework's scripts available to scene and template files by class name.
void RegisterFrameworkComponents();

}  // namespace mirumoa
