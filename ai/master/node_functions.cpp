#include "ai/master/node_functions.h"

#include "ai/master/features.h"
#include "ai/squares/popcount.h"

namespace loa::master {

namespace {

void GenerateMovesPortable(SquareSet own, SquareSet enemy, MoveList& list) {
  GenerateMovesWith<false>(own, enemy, list);
}
bool HasConnectingMovePortable(SquareSet own, SquareSet enemy) {
  return HasConnectingMoveWith<false>(own, enemy);
}
FeatureVector FeaturesPortable(SquareSet own, SquareSet enemy) {
  return features::FeaturesWith<false>(own, enemy);
}
int EvaluatePortable(SquareSet own, SquareSet enemy, const Weights& weights) {
  return features::EvaluateWith<false>(own, enemy, weights);
}

constexpr NodeFunctions kPortable = {GenerateMovesPortable, HasConnectingMovePortable,
                                     FeaturesPortable, EvaluatePortable};

#if LOA_POPCOUNT_BUILDS
// The same functions built for processors with the popcount instruction: the templates
// inline into them and count with it.
[[gnu::target("popcnt")]] void GenerateMovesPopcount(SquareSet own, SquareSet enemy,
                                                     MoveList& list) {
  GenerateMovesWith<true>(own, enemy, list);
}
[[gnu::target("popcnt")]] bool HasConnectingMovePopcount(SquareSet own, SquareSet enemy) {
  return HasConnectingMoveWith<true>(own, enemy);
}
[[gnu::target("popcnt")]] FeatureVector FeaturesPopcount(SquareSet own, SquareSet enemy) {
  return features::FeaturesWith<true>(own, enemy);
}
[[gnu::target("popcnt")]] int EvaluatePopcount(SquareSet own, SquareSet enemy,
                                               const Weights& weights) {
  return features::EvaluateWith<true>(own, enemy, weights);
}

constexpr NodeFunctions kPopcount = {GenerateMovesPopcount, HasConnectingMovePopcount,
                                     FeaturesPopcount, EvaluatePopcount};
#endif

}  // namespace

const NodeFunctions& ForThisProcessor() {
  return *BuildsForThisProcessor().back();
}

std::span<const NodeFunctions* const> BuildsForThisProcessor() {
#if LOA_POPCOUNT_BUILDS
  static constexpr const NodeFunctions* kBuilds[] = {&kPortable, &kPopcount};
#else
  static constexpr const NodeFunctions* kBuilds[] = {&kPortable};
#endif
  static const std::size_t builds = squares::HasPopcount() ? std::size(kBuilds) : 1;
  return std::span(kBuilds, builds);
}

}  // namespace loa::master
