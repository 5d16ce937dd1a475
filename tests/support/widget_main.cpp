/*
 * Runs the tests while an offscreen application lives, once GoogleMock has taken its flags.
 */
#include <gmock/gmock.h>

#include "support/offscreen_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const keron::OffscreenApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
