#include "ai/msvc_random.h"

namespace loa {

namespace {

std::uint32_t randState = 1;

}  // namespace

int MsvcRand() {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & 0x7FFFu);
}

std::uint32_t MsvcRandState() {
  return randState;
}

void SetMsvcRandState(std::uint32_t state) {
  randState = state;
}

}  // namespace loa
