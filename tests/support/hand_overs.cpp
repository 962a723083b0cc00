#include <gtest/gtest.h>

#include "screen/procedure_form.h"
#include "shell/program.h"

namespace {

// Every test starts as the procedures run in the program before anything else: F9 and F10
// hand over, and no file dialog is installed until a test (or the program it runs) installs
// one, so that tests run in one process see what each sees alone.
struct FreshProcedureForm : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    installHandOvers();
    setFileDialogAction(nullptr);
  }
};

struct InstalledListener {
  InstalledListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcedureForm);
  }
} installedListener;

}  // namespace
