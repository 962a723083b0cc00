/*
 * Checks how traceFlowPaths follows each subarea of a small watershed down to the outlet, which is
 * an empty downstream name. The tests list their subareas in a plain vector; watershedOf turns the
 * list into the 1-based arrays and marker string the tracer takes, and trace passes them on.
 * Results are read back by the same 1-based numbers, with one error code for the whole watershed.
 */
#include "hydrology/flow_paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Subarea {
  const char* name;
  const char* downstream;
  float travel;
  // Puts a '*' beside this subarea's travel time. It shows up in fromTcTt of the subareas
  // upstream, not of the subarea itself.
  bool travelFromTcTt = false;
};

struct Watershed {
  Array1<std::string, 11> names;
  Array1<std::string, 10> downstream;
  Array1<float, 10> travel{};
  std::string marks = std::string(44, ' ');
  int count = 0;
};

// Takes at most ten subareas, the size of the downstream and travel arrays.
Watershed watershedOf(const std::vector<Subarea>& subareas) {
  Watershed w;
  for (const Subarea& s : subareas) {
    ++w.count;
    w.names[w.count] = s.name;
    w.downstream[w.count] = s.downstream;
    w.travel[w.count] = s.travel;
    // Each subarea owns four characters of marks and its '*' is the last of them: index 3 for
    // subarea 1, index 39 for subarea 10.
    if (s.travelFromTcTt) w.marks[4 * w.count - 1] = '*';
  }
  return w;
}

FlowTrace trace(const Watershed& w) {
  return traceFlowPaths(w.count, w.names, w.downstream, w.travel, w.marks);
}

// Path entries count from 1 and are valid up to length, so the copy stops there.
std::vector<int> pathOf(const FlowTrace& t, int k) {
  std::vector<int> path;
  for (int e = 1; e <= t.path[k].length; ++e) path.push_back(t.path[k].subarea[e]);
  return path;
}

TEST(FlowPaths, TimeToOutletSumsTheTravelTimesBelowTheSubarea) {
  struct Case {
    const char* what;
    std::vector<Subarea> subareas;
    int subarea;
    std::vector<int> path;
    float timeToOutlet;
    bool fromTcTt;
  };
  const Case cases[] = {
      {"at the outlet", {{"A", "", .4f}}, 1, {1}, 0.f, false},
      {"names match in any case", {{"A", "b", .4f}, {"B", "", .3f}}, 1, {1, 2}, .3f, false},
      {"a lower-case name matches too", {{"a", "B", .4f}, {"b", "", .3f}}, 1, {1, 2}, .3f, false},
      {"own travel time and marker left out",
       {{"A", "B", .4f, true}, {"B", "", .3f}},
       1,
       {1, 2},
       .3f,
       false},
      {"chain of three",
       {{"A", "B", .4f}, {"B", "C", .3f}, {"C", "", .25f}},
       1,
       {1, 2, 3},
       .55f,
       false},
      {"marker of the last travel time",
       {{"A", "B", .4f}, {"B", "C", .3f}, {"C", "", .25f, true}},
       1,
       {1, 2, 3},
       .55f,
       true},
      {"marker of the middle travel time",
       {{"A", "B", .4f}, {"B", "C", .3f, true}, {"C", "", .25f}},
       1,
       {1, 2, 3},
       .55f,
       true},
      {"downstream subarea listed later",
       {{"C", "", .25f}, {"A", "B", .4f}, {"B", "c", .3f}},
       2,
       {2, 3, 1},
       .55f,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FlowTrace t = trace(watershedOf(c.subareas));
    EXPECT_EQ(t.error, 0);
    EXPECT_EQ(pathOf(t, c.subarea), c.path);
    EXPECT_TRUE(t.reachesOutlet[c.subarea]);
    // The subarea's own travel time does not count: in the chain of three A needs .3 + .25 = .55
    // h, without its own .4.
    EXPECT_FLOAT_EQ(t.timeToOutlet[c.subarea], c.timeToOutlet);
    EXPECT_EQ(t.fromTcTt[c.subarea], c.fromTcTt);
  }
}

TEST(FlowPaths, CycleIsRecursionOnceThePathHoldsTenSubareas) {
  struct Case {
    const char* what;
    std::vector<Subarea> subareas;
  };
  const Case cases[] = {
      {"two subareas naming each other", {{"A", "B", .1f}, {"B", "A", .1f}}},
      {"a subarea naming itself in lower case", {{"A", "a", .1f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FlowTrace t = trace(watershedOf(c.subareas));
    EXPECT_EQ(t.error, 1);
    // The path runs A, B, A, B and so on until ten entries are stored; a repeated name alone does
    // not stop it.
    EXPECT_EQ(t.path[1].length, 10);
    EXPECT_FALSE(t.reachesOutlet[1]);
  }
}

// The longest legitimate chain fills the path just as a cycle does, yet must not be reported as
// one.
TEST(FlowPaths, TenSubareasInOneChainReachTheOutlet) {
  std::vector<Subarea> subareas;
  const char* names[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
  for (int k = 0; k < 10; ++k) subareas.push_back({names[k], k < 9 ? names[k + 1] : "", .1f});
  const FlowTrace t = trace(watershedOf(subareas));
  EXPECT_EQ(t.error, 0);
  EXPECT_EQ(t.path[1].length, 10);
  // Nine travel times of .1 h, those of S2 to S10.
  EXPECT_FLOAT_EQ(t.timeToOutlet[1], .9f);
}

TEST(FlowPaths, UnknownDownstreamNamesTheLastFailingSubarea) {
  const FlowTrace t = trace(watershedOf(
      {{"A", "X", .1f}, {"B", "", .2f}, {"C", "B", .3f}, {"D", "Y", .1f}, {"E", "D", .1f}}));
  EXPECT_EQ(t.error, 3);
  EXPECT_EQ(t.failingSubarea, 5);  // E's path ends at D, whose downstream Y is unknown
  EXPECT_EQ(t.missingName, "Y");
  EXPECT_FALSE(t.reachesOutlet[1]);
  EXPECT_TRUE(t.reachesOutlet[3]);  // traced although an earlier subarea failed
  EXPECT_FLOAT_EQ(t.timeToOutlet[3], .2f);
}

TEST(FlowPaths, LastErrorWins) {
  const FlowTrace t = trace(watershedOf({{"A", "X", .1f}, {"B", "b", .1f}}));
  EXPECT_EQ(t.error, 1);
  // A fails first with error 3, then B, which names itself, with error 1. The recursion replaces
  // the error code but leaves failingSubarea at A.
  EXPECT_EQ(t.failingSubarea, 1);
}

}  // namespace
