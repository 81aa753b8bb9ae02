#pragma once

namespace engine {

// Registers the engine's own component types under the names data files use: "Canvas",
// "Image", "Text", "Button", "BoxCollider", "FlickGesture", "RectMask", "GridLayout",
// "StackLayout", "LayoutElement", "ScrollView",
// "HouseAdLayer".
void RegisterEngineComponents();

}  // namespace engine
