#include "app/GuardedApplication.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  osd::app::GuardedApplication app(argc, argv);
  return osd::app::RunOsdBench(app, osd::app::WindowSetup{});
}
