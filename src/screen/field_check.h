#pragma once

#include <string>
#include <utility>

// The outcome of a procedure's check of a field that the cursor leaves after a
// change. Every procedure's checks return it, so that one loop shows messages,
// keeps or moves the cursor and pauses the same way for all of them.

/// What a field check decided.
struct FieldCheck {
  // question: message asks for a Y; the procedure asks it and checks again on Y.
  enum Verdict { accepted, warning, refused, question };
  Verdict verdict = accepted;
  std::string message;   // accepted: usually ""; warning: shown, value kept; refused: the reason
  int nextField = 0;     // accepted or warning: the field the cursor goes to instead; 0 none
  int pauseSeconds = 0;  // a warning shown this long before the keys go on
};

/// The value is kept; nothing to show.
inline FieldCheck fieldAccepted() { return {}; }
/// The value is kept and message is shown.
inline FieldCheck fieldWarning(std::string message) {
  return {FieldCheck::warning, std::move(message)};
}
/// Nothing is kept until the user answers message with a Y.
inline FieldCheck fieldQuestion(std::string message) {
  return {FieldCheck::question, std::move(message)};
}
/// The value is refused with message; the cursor stays in the field.
inline FieldCheck fieldRefused(std::string message) {
  return {FieldCheck::refused, std::move(message)};
}
