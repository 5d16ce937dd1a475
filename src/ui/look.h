// The look and language that every window counts on.
#pragma once

class QApplication;

namespace keron {

// Call once, right after the application object is made.
void SetUpLook(QApplication& application);

}  // namespace keron
