#pragma once

namespace mirumoa {

// The screens' scripts by the names their scenes and templates use: the title, the tutorial, the
// menu and its how-to view, the ending and the review question.
void RegisterScreenComponents();

}  // namespace mirumoa
