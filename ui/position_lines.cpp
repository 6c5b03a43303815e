#include "ui/position_lines.h"

#include "play/analysis.h"
#include "record/notation.h"
#include "ui/analysis_view.h"

namespace loa {

namespace {

std::string ValueText(Colour toMove, int score) {
  NodeEvaluation evaluation;
  evaluation.whiteValue = toMove == Colour::White ? score : -score;
  MarkDecided(evaluation);
  return EvaluationText(evaluation);
}

std::string LineText(Colour toMove, const AnalysedLine& line) {
  std::string text = ValueText(toMove, line.score);
  for (const Move& move : line.line) {
    text += ' ';
    text += notation::MoveText(move);
  }
  return text;
}

}  // namespace

std::vector<std::string> PositionLinesText(const ShownPositionAnalysis& analysis) {
  if (!analysis.on) return {};
  if (analysis.over) return {"Analysis: the game is over"};
  if (!analysis.lines) return {"Analysis: searching"};
  std::vector<std::string> text = {"Analysis at depth " + std::to_string(analysis.lines->depth)};
  for (const AnalysedLine& line : analysis.lines->lines)
    text.push_back(LineText(analysis.toMove, line));
  return text;
}

}  // namespace loa
