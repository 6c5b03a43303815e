#include <iostream>
#include <optional>
#include <string>

#include "cli/board_text.h"
#include "cli/commands.h"
#include "cli/game_file_input.h"
#include "cli/options.h"
#include "messages/printable.h"
#include "messages/puzzle_messages.h"
#include "play/puzzle_collection.h"
#include "record/notation.h"
#include "record/text_words.h"

namespace loa::cli {

namespace {

// Far beyond any win the solver proves.
constexpr int kMaxPuzzlePlies = 99;

struct PlayOptions {
  std::optional<std::string> file;
  std::optional<int> length;
  int number = 1;
};

Arguments ParsePlayOptions(std::span<const std::string_view> args, PlayOptions& options) {
  const auto whole = [](std::string_view option, std::string_view text,
                        long long high) -> std::optional<int> {
    long long value = 0;
    if (!ReadWholeNumber(option, text, 1, high, value)) return std::nullopt;
    return static_cast<int>(value);
  };
  const Option known[] = {
      {"--file",
       [&](std::string_view value) {
         options.file = std::string(value);
         return true;
       }},
      {"--length",
       [&](std::string_view value) {
         options.length = whole("--length", value, kMaxPuzzlePlies);
         return options.length.has_value();
       }},
      {"--number",
       [&](std::string_view value) {
         const std::optional<int> number = whole("--number", value, 1'000'000);
         if (number) options.number = *number;
         return number.has_value();
       }},
  };
  return ReadOptions("puzzles", args, known);
}

// The board with the row numbers beside it and the column letters beneath, as the moves
// name the squares.
void PrintBoard(const Position& board) {
  const std::string text = BoardText(LayoutOf(board));
  for (int row = 0; row < 8; ++row) {
    std::cout << 8 - row << "  " << text.substr(static_cast<std::size_t>(row) * 16, 16);
  }
  std::cout << "   a b c d e f g h\n";
}

void PrintTask(const PuzzleSession& session) {
  PrintBoard(session.Board());
  if (!session.Over()) {
    std::cout << messages::PuzzleTask(session.Solver(), session.PliesLeft()) << '\n';
  }
}

void PrintPuzzle(const PuzzleSession& session) {
  std::cout << '\n' << messages::PuzzlePlace(session) << '\n';
  PrintTask(session);
}

void PlayMove(PuzzleSession& session, const notation::WrittenMove& move) {
  const PuzzleAnswer answer = session.Play(move.from, move.to);
  std::cout << messages::PuzzleAnswerText(session, answer, move.from, move.to) << '\n';
  if (answer.verdict == PuzzleVerdict::Right || answer.verdict == PuzzleVerdict::Solved) {
    PrintTask(session);
  }
  if (answer.verdict == PuzzleVerdict::Solved) {
    std::cout << messages::PuzzlesSolvedText(session.SolvedCount()) << '\n';
  }
}

void ShowSolution(PuzzleSession& session) {
  session.PlaySolution();
  std::cout << messages::PuzzleSolutionText(session.Current()) << '\n';
  PrintBoard(session.Board());
}

void ShowHint(PuzzleSession& session) {
  const std::optional<PuzzleHint> hint = session.AskHint();
  std::cout << (hint ? messages::PuzzleHintText(*hint) : messages::PuzzleOverText()) << '\n';
}

// One line of the player's; false when it ends the session.
bool Answer(PuzzleSession& session, std::string_view line) {
  const std::string word = text_words::LowerCase(text_words::Trimmed(line));
  if (word.empty()) return true;
  if (word == "quit") return false;
  if (word == "hint") {
    ShowHint(session);
  } else if (word == "solution") {
    ShowSolution(session);
  } else if (word == "next" || word == "previous") {
    word == "next" ? session.Next() : session.Previous();
    PrintPuzzle(session);
  } else if (const std::optional<notation::WrittenMove> move = notation::ReadMove(word)) {
    PlayMove(session, *move);
  } else {
    std::cout << "Not a move or a command: '" << messages::Printable(word)
              << "'. Write a move as e2-f3, or hint, solution, next, previous or quit.\n";
  }
  return true;
}

std::optional<PuzzleSession> OpenSession(const PlayOptions& options) {
  PuzzleCollection collection =
      options.file ? LoadPuzzleFile(*options.file) : LoadInstalledPuzzles();
  const std::string problem =
      messages::PuzzleCollectionProblem(options.file.value_or(""), collection);
  if (!problem.empty()) {
    std::cerr << "loa-cli: " << problem << '\n';
    return std::nullopt;
  }
  PuzzleSession session(std::move(collection.puzzles));
  session.ChooseLength(options.length);
  if (options.length && session.ChosenLength() != options.length) {
    std::cerr << "loa-cli: no puzzle of the collection wins in " << *options.length << '\n';
    return std::nullopt;
  }
  if (static_cast<std::size_t>(options.number) > session.Count()) {
    std::cerr << "loa-cli: there is no puzzle " << options.number << ": the collection holds "
              << session.Count() << '\n';
    return std::nullopt;
  }
  session.GoTo(static_cast<std::size_t>(options.number) - 1);
  return session;
}

}  // namespace

int RunPuzzlesPlay(std::span<const std::string_view> args) {
  PlayOptions options;
  const Arguments taken = ParsePlayOptions(args, options);
  if (taken != Arguments::Taken) return StatusOf(taken);
  std::optional<PuzzleSession> session = OpenSession(options);
  if (!session) return kFileError;
  PrintPuzzle(*session);
  std::string line;
  while (std::getline(std::cin, line) && Answer(*session, line)) {
  }
  std::cout << messages::PuzzlesSolvedText(session->SolvedCount()) << '\n';
  return 0;
}

}  // namespace loa::cli
