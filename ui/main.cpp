#include "ui/game_app.h"

namespace {

loa::CGameApp theApp;

}  // namespace

int main(int argc, char** argv) {
  return theApp.Run(argc, argv);
}
