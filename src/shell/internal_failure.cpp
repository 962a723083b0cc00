#include "shell/internal_failure.h"

#include <string>

#include "record/shared_data.h"

namespace {

constexpr std::size_t messageWidth = 70;  // columns 2-71 of the message line

int failures = 0;
std::string lastFailure;

}  // namespace

void reportInternalFailure(const std::exception& failure) {
  ++failures;
  lastFailure = failure.what();
  std::string text = std::string(" Internal error, procedure ended, data kept: ") + failure.what();
  // Outside text may hold anything: one line, cut to the message line.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  if (text.size() > messageWidth) text.resize(messageWidth);
  shared.message = text;
}

bool runReportingFailure(const std::function<void()>& procedure) {
  try {
    procedure();
    return true;
  } catch (const std::exception& failure) {
    reportInternalFailure(failure);
    return false;
  }
}

int internalFailureCount() { return failures; }

const std::string& lastInternalFailure() { return lastFailure; }
