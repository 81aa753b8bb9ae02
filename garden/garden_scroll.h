#pragma once

namespace mirumoa {

class GardenScene;

// The garden's three screens side by side: the cat's corner, grow place 1 and grow place 2, the
// last reachable once the second place is bought. The screen shown is the shared
// `UserData::screenNumber`, so a return from another scene shows the screen the player left.
class GardenScroll {
 public:
  static constexpr float moveDistance = -720;

  explicit GardenScroll(GardenScene& scene) : scene_(scene) {}

  // At set-up: the screens placed to show the current one.
  void PlaceWrapper() const;

  void RightMoveScreen() const;
  void LeftMoveScreen() const;

  void MoveScreen() const;
  void ShowPlaceNumber() const;
  void ShowNewPlaceArrow() const;
  void HideNewPlaceArrow() const;

 private:
  GardenScene& scene_;
};

}  // namespace mirumoa
