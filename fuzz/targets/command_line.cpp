// The command line: arguments separated by NUL bytes (at most 32).
#include "platform/command_line.h"

#include <cctype>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"

// Checks that whatever the parser accepts is consistent in itself, and that a refusal comes with a
// message.
void fuzzCommandLine(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  // Two NULs in a row give an empty argument, while one at the very end adds none: "a\0\0b"
  // becomes "a", "", "b". Bytes after the 32nd argument are dropped.
  while (!text.empty() && args.size() < 32) {
    const size_t end = text.find('\0');
    args.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  CommandLine line;
  std::string error;
  if (!parseCommandLine(args, line, error)) {
    fuzzCheck(!error.empty(), "a refusal without a reason");
    return;
  }
  for (const auto& [letter, directory] : line.drives)
    fuzzCheck(letter >= 'A' && letter <= 'Z' && !directory.empty(), "a bad drive accepted");
  if (!line.keysFile.empty() || !line.screensFile.empty())
    fuzzCheck(line.headless, "a key or screen file without --headless");
  // From here the rules split: without a batch command no project files may be left over, with one
  // they are required unless help was asked for.
  if (line.batch == BatchCommand::none) {
    fuzzCheck(line.projects.empty(), "project files without a batch command");
    return;
  }
  fuzzCheck(!line.headless, "a batch command run headless");
  // A batch command's --help shows its usage and needs no project.
  if (line.help) return;
  fuzzCheck(!line.projects.empty(), "a batch command without a project");
  // An export needs at least one of the two output paths, a report must have neither.
  if (line.batch == BatchCommand::exportResults)
    fuzzCheck(!line.csvPath.empty() || !line.svgPath.empty(), "an export without an output");
  else
    fuzzCheck(line.csvPath.empty() && line.svgPath.empty(), "a report with export outputs");
}
