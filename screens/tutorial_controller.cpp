#include "screens/tutorial_controller.h"

#include "core/user_data.h"

namespace mirumoa {

void TutorialController::ShowTutorial() {
  ++UserData::tutorialStep;
}

void TutorialController::OnClickStep11() {
  ShowTutorial();
}

void TutorialController::OnClickStep29() {
  ShowTutorial();
}

}  // namespace mirumoa
