#include "cli/match.h"

#include "cli/colour_names.h"
#include "cli/engine_process.h"
#include "engine/legal_moves.h"
#include "messages/printable.h"
#include "record/notation.h"

namespace loa::cli {

namespace {

std::string Failure(const EngineReply& reply, const std::string& command) {
  const std::string to = " to '" + command + "'";
  switch (reply.fault) {
    case ReplyFault::None:
      return "answered '? " + messages::Printable(reply.text) + "'" + to;
    case ReplyFault::NotAnAnswer:
      return "sent '" + messages::Printable(reply.text) + "', not an answer of the protocol," + to;
    case ReplyFault::WrongId:
      return "answered '" + messages::Printable(reply.text) + "' with the wrong id" + to;
    case ReplyFault::TooLong:
      return "sent more than " + std::to_string(EngineProcess::kMaxAnswerBytes >> 20) +
             " MiB without completing an answer" + to;
    case ReplyFault::TimedOut:
      return "gave no complete answer" + to + " within the move timeout";
    case ReplyFault::Ended:
    case ReplyFault::Interrupted:
      break;
  }
  return "died or closed its output at '" + command + "'";
}

// How the engine's referee ended the game, as the match reports it.
GameEnd EndOf(GameOutcome outcome) {
  switch (outcome) {
    case GameOutcome::Connected:
      return GameEnd::Connected;
    case GameOutcome::MoveCap:
      return GameEnd::MoveCap;
    case GameOutcome::NoLegalMove:
      return GameEnd::NoLegalMove;
    case GameOutcome::Repetition:
      return GameEnd::Repetition;
    case GameOutcome::Playing:
      break;
  }
  return GameEnd::Interrupted;
}

class MatchReferee {
 public:
  MatchReferee(EngineLink& white, EngineLink& black, const StartLayout& start,
               const RefereeRules& rules)
      : engines_{&white, &black},
        start_(start),
        position_(PositionOf(start.layout)),
        referee_(position_, Colour::White, rules) {
    game_.positions.push_back(start.layout);
  }

  RefereedGame Play(std::span<const Move> opening) {
    for (const Colour colour : {Colour::White, Colour::Black}) {
      if (!Tell(colour, "new " + std::string(start_.cliName))) return game_;
    }
    for (const Move& move : opening) {
      if (EndedByReferee()) return game_;
      const Colour side = referee_.SideToMove();
      PlayOnBoard(move);
      for (const Colour colour : {Colour::White, Colour::Black}) {
        if (!Tell(colour, PlayCommand(side, move))) return game_;
      }
    }
    while (!EndedByReferee()) {
      const Colour side = referee_.SideToMove();
      const std::optional<Move> move = AskMove(side);
      if (!move || EndedByReferee()) return game_;
      if (!Tell(Opponent(side), PlayCommand(side, *move))) return game_;
    }
    return game_;
  }

 private:
  // Whether the referee has ended the game, which it then records.
  bool EndedByReferee() {
    const Verdict verdict = referee_.Judge();
    if (verdict.outcome == GameOutcome::Playing) return false;
    Ended(EndOf(verdict.outcome), verdict.winner);
    return true;
  }

  RefereedGame& Ended(GameEnd end, std::optional<Colour> winner) {
    game_.end = end;
    game_.winner = winner;
    return game_;
  }

  void Forfeit(Colour loser, const std::string& reason) {
    Ended(GameEnd::Forfeit, Opponent(loser));
    game_.reason = reason;
  }

  EngineLink& EngineOf(Colour colour) { return *engines_[IndexOf(colour)]; }

  bool Tell(Colour colour, const std::string& command) {
    const EngineReply reply = EngineOf(colour).Ask(command);
    if (!reply.ok) Failed(colour, reply, command);
    return reply.ok;
  }

  // An interrupted match ends the game unplayed; any other failure forfeits it.
  void Failed(Colour colour, const EngineReply& reply, const std::string& command) {
    if (reply.fault == ReplyFault::Interrupted) {
      Ended(GameEnd::Interrupted, std::nullopt);
    } else {
      Forfeit(colour, Failure(reply, command));
      game_.lostOnTime = reply.fault == ReplyFault::TimedOut;
    }
  }

  // The mover's answer, played on the referee's board; nothing after a forfeit.
  std::optional<Move> AskMove(Colour side) {
    const std::string command = "genmove " + std::string(ColourName(side));
    const EngineReply reply = EngineOf(side).Ask(command);
    if (!reply.ok) {
      Failed(side, reply, command);
      return std::nullopt;
    }
    const std::optional<notation::WrittenMove> written = notation::ReadMove(reply.text);
    const std::optional<Move> move =
        written ? FindMove(position_, side, written->from, written->to) : std::nullopt;
    if (!move) {
      Forfeit(side, "played '" + messages::Printable(reply.text) + "', not a legal move");
      return std::nullopt;
    }
    PlayOnBoard(*move);
    return move;
  }

  void PlayOnBoard(const Move& move) {
    loa::Play(position_, move, kCellsOnly);
    referee_.Played(position_);
    ++game_.moves;
    game_.positions.push_back(LayoutOf(position_));
  }

  static std::string PlayCommand(Colour side, const Move& move) {
    return "play " + std::string(ColourName(side)) + " " + notation::MoveText(move);
  }

  EngineLink* engines_[2];
  const StartLayout& start_;
  Position position_;
  Referee referee_;
  RefereedGame game_{GameEnd::MoveCap, std::nullopt, 0, "", false, {}};
};

}  // namespace

RefereedGame RefereeGame(EngineLink& white, EngineLink& black, const StartLayout& start,
                         std::span<const Move> opening, const RefereeRules& rules) {
  return MatchReferee(white, black, start, rules).Play(opening);
}

}  // namespace loa::cli
