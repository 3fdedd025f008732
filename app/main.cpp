#include "app/GuardedApplication.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  return RunOsdBench(app, Form1Setup{});
}
