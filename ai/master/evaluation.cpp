#include "ai/master/evaluation.h"

#include "ai/master/node_functions.h"
#include "ai/master/weights.h"

namespace loa::master {

FeatureVector FeaturesOf(SquareSet own, SquareSet enemy) {
  return ForThisProcessor().features(own, enemy);
}

const Weights& TunedWeights() {
  return kTunedWeights;
}

int Evaluate(const Board& board, const Weights& weights) {
  return ForThisProcessor().evaluate(board.Own(), board.Enemy(), weights);
}

}  // namespace loa::master
