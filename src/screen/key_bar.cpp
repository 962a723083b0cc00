/*
 * Draws the bottom key line of a method screen in two layers: one string of labels in the normal
 * colour, then the key names in the key colour over the blanks. drawKeyBar picks the introduction
 * line or the bar from the kind, and the offset tables place each name relative to the length of
 * returnLabel.
 */
#include "screen/key_bar.h"

#include <string>

#include "platform/console.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"

namespace {

struct KeyName {
  const char* name;
  int offset;  // column = length of returnLabel + offset
};

// Key names fall on the blanks before their labels; the offsets follow the
// label text below, so a longer returnLabel moves every key to the right.
constexpr KeyName commonKeys[] = {{"F1", 6},  {"F2", 14}, {"F3", 23},
                                  {"F4", 31}, {"F5", 39}, {"F6", 46}};
constexpr KeyName landUseKeys[] = {{"F9", 55}, {"F10", 65}};
constexpr KeyName computeKeys[] = {{"F7", 55}, {"F9", 66}};
constexpr KeyName tcKeys[] = {{"F10", 72}};

template <std::size_t N>
void printKeys(const KeyName (&keys)[N], int labelLength) {
  for (const KeyName& key : keys) consolePrintAt(25, labelLength + key.offset, key.name);
}

void drawIntroductionLine() {
  setColour(ColourRole::highlight);
  consolePrintAt(22, 10,
                 "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO " + shared.returnLabel);
}

void drawFunctionKeys(int kind) {
  // With a returnLabel of n characters, Help starts at column n + 8, so F1 at n + 6 fills the two
  // blanks before it. A changed label or gap needs its offsets changed too.
  std::string labels =
      " " + shared.returnLabel + "    Help    Print    Load    Save    DOS    Zero";
  if (kind == 2) labels += "     Imperv     Soils";
  if (kind == 4 || kind == 5) labels += "     Compute    CN";
  if (kind == 5) labels += "     Tc";
  setNormalColor();
  consolePrintAt(25, 3, labels);

  const int n = static_cast<int>(shared.returnLabel.size());
  setColour(ColourRole::key);
  // Overwrites the leading blank of the labels at column 3, so it must follow them.
  consolePrintAt(25, 1, "Esc");
  printKeys(commonKeys, n);
  if (kind == 2) printKeys(landUseKeys, n);
  if (kind == 4 || kind == 5) printKeys(computeKeys, n);
  if (kind == 5) printKeys(tcKeys, n);
}

}  // namespace

void drawKeyBar(int kind) {
  if (kind == 10) drawIntroductionLine();
  if (kind >= 1 && kind <= 5) drawFunctionKeys(kind);
  setNormalColor();
}
