/*
 * Checks the cubic that gives the storage ratio from Qo/Qi, its closed-form inverse, and the
 * loading of one extra curve from VOLUME.RF. loadStorageCoefficients fills the table with the
 * built-in curves and searches the shared drive list for the file; storageRatio and outflowRatio
 * then work on that table. A return of 0 does not prove that a user curve exists, since an absent
 * file also returns 0: hasUserType tells the two apart. A file written by a test shows in the
 * table after the next load.
 */
#include "hydrology/storage_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/temp_drive.h"

namespace {

// Q and R are scratch drives searched in that order. Tests address them as drives[0] and
// drives[1], while shared.driveList counts from 1.
class StorageCurveTable : public testing::Test {
 protected:
  void SetUp() override {
    shared = SharedProjectData{};
    useDriveList("QR");
    loadStorageCoefficients(table);
  }
  void TearDown() override { shared = SharedProjectData{}; }

  TempDrive drives[2]{TempDrive('Q'), TempDrive('R')};
  StorageCoefficients table;
};

TEST_F(StorageCurveTable, BuiltInCurvesAtTheWorkedPoints) {
  struct Case {
    int type;
    double x;
    double ratio;
  };
  const Case cases[] = {
      {3, 0.4, 0.320944},                     // .682 - 1.43 (.4) + 1.64 (.16) - .804 (.064)
      {4, 0.4, 0.320944}, {1, 0.5, 0.17875},  // .660 - 1.76 (.5) + 1.96 (.25) - .730 (.125)
      {2, 0.5, 0.17875},  {1, 0.8, 0.13264},  {3, 0.8, 0.175952},
      {1, 0.1, 0.50287},  {3, 0.1, 0.554596}, {3, 0.0, 0.682},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(storageRatio(table, c.type, c.x), c.ratio, 2e-6) << c.type << " " << c.x;
  }
  // A type without a curve yields NaN, not a number that could be taken for a ratio.
  EXPECT_TRUE(std::isnan(storageRatio(table, 5, 0.4))) << "no VOLUME.RF";
  EXPECT_TRUE(std::isnan(storageRatio(table, 0, 0.4)));
  EXPECT_TRUE(std::isnan(storageRatio(table, 6, 0.4)));
}

TEST_F(StorageCurveTable, InverseFallsAFewMillionthsShortOfTheRatio) {
  for (int type = 1; type <= 4; ++type) {
    for (double x : {0.1, 0.25, 0.4, 0.6, 0.8}) {
      std::optional<double> back = outflowRatio(table, type, storageRatio(table, type, x));
      ASSERT_TRUE(back.has_value()) << type << " " << x;
      // The answer must lie below x, by less than 1e-5. computeStorage compares it with the range
      // limits, so a more exact cube root would change which storages are accepted.
      EXPECT_LT(*back, x) << type << " " << x;
      EXPECT_GT(*back, x - 1e-5) << type << " " << x;
    }
  }
  // How far short, worked out from the closed form with the exponents .333333 and
  // .33333 as singles; exact thirds would come within a few hundred-millionths.
  struct Shortfall {
    int type;
    double x;
    double offset;
  };
  const Shortfall shortfalls[] = {
      {1, 0.1, -1.7753868e-6}, {1, 0.4, -3.4300500e-6}, {1, 0.8, -2.4242317e-6},
      {3, 0.1, -1.8140141e-6}, {3, 0.4, -3.0081156e-6}, {3, 0.8, -3.2390373e-6},
  };
  for (const Shortfall& c : shortfalls) {
    EXPECT_NEAR(*outflowRatio(table, c.type, storageRatio(table, c.type, c.x)) - c.x, c.offset,
                2e-9)
        << c.type << " " << c.x;
  }
  // Types that share a curve give identical answers.
  EXPECT_EQ(*outflowRatio(table, 1, 0.3), *outflowRatio(table, 2, 0.3));
  EXPECT_EQ(*outflowRatio(table, 3, 0.3), *outflowRatio(table, 4, 0.3));
  // Guards against both curves using one set of coefficients, which the two equalities alone would
  // not notice.
  EXPECT_NE(*outflowRatio(table, 1, 0.3), *outflowRatio(table, 3, 0.3));
  // No storage solves far beyond .8; a storage equal to the runoff solves below 0.
  EXPECT_GT(*outflowRatio(table, 1, 0.0), 0.8);
  EXPECT_GT(*outflowRatio(table, 3, 0.0), 0.8);
  EXPECT_LT(*outflowRatio(table, 3, 1.0), 0.0);
  EXPECT_FALSE(outflowRatio(table, 5, 0.3).has_value());
}

TEST_F(StorageCurveTable, AbsentFileGivesNoUserTypeSilently) {
  EXPECT_EQ(loadStorageCoefficients(table), 0);
  EXPECT_FALSE(table.hasUserType);
  EXPECT_EQ(table.userStorageType, "    ");
  EXPECT_EQ(shared.message, "");
}

TEST_F(StorageCurveTable, UserTypeFromTheFirstDeviceWhereItOpens) {
  drives[1].write("VOLUME.RF", "LATE\r\n.7,-1.5,1.7,-.8\r\n");
  EXPECT_EQ(loadStorageCoefficients(table), 0);
  ASSERT_TRUE(table.hasUserType);
  EXPECT_EQ(table.userStorageType, "LATE");
  EXPECT_NEAR(storageRatio(table, 5, 0.5), 0.7 - 0.75 + 0.425 - 0.1, 1e-6);
  // The quotes are dropped from the name and the fifth number has no effect. Q comes before R, so
  // this file hides LATE.
  drives[0].write("volume.rf", "\"MINE\",.682,-1.43,1.64,-.804,999\n");  // case ignored
  EXPECT_EQ(loadStorageCoefficients(table), 0);
  EXPECT_EQ(table.userStorageType, "MINE");
  EXPECT_EQ(storageRatio(table, 5, 0.4), storageRatio(table, 3, 0.4));
  EXPECT_EQ(*outflowRatio(table, 5, 0.3), *outflowRatio(table, 3, 0.3));
  // The built-in curves are not touched by the file.
  EXPECT_NEAR(storageRatio(table, 1, 0.5), 0.17875, 2e-6);
  EXPECT_EQ(shared.message, "");
  // A device that is not ready is passed over.
  shared.driveList[1] = "M:";
  // Entry 1 was Q, so MINE is out of reach and the search goes on to R, where LATE still lies.
  EXPECT_EQ(loadStorageCoefficients(table), 0);
  EXPECT_EQ(table.userStorageType, "LATE");
}

TEST_F(StorageCurveTable, ALongNameIsKeptShortAndCannotBeChosen) {
  // The name of 1,048,576 characters is cut to five, so it still cannot equal a four-character
  // entry.
  drives[0].write("VOLUME.RF", std::string(1 << 20, 'V') + ",.7,-1.5,1.7,-.8\n");
  EXPECT_EQ(loadStorageCoefficients(table), 0);
  EXPECT_EQ(table.userStorageType, "VVVVV");
}

TEST_F(StorageCurveTable, ShortOrMalformedFileOffersNoUserType) {
  const char* contents[] = {
      "SHRT,.7,-1.5,1.7\n",
      "BAD,.7,-1.5,x,-.8\n",
      "",
      // Volume ratios that are no finite numbers.
      "HUGE,1e30,1e30,1e30,1e30\n",
      "INF,.7,-1.5,1e39,-.8\n",
  };
  for (const char* content : contents) {
    shared.message.clear();
    drives[0].write("VOLUME.RF", content);
    EXPECT_NE(loadStorageCoefficients(table), 0) << content;
    EXPECT_FALSE(table.hasUserType) << content;
    EXPECT_EQ(table.userStorageType, "    ") << content;
    EXPECT_TRUE(std::isnan(storageRatio(table, 5, 0.4))) << content;
    EXPECT_EQ(shared.message, "") << content;
    // The built-in curves must survive a failed load, because those types stay in use.
    EXPECT_NEAR(storageRatio(table, 3, 0.4), 0.320944, 2e-6);
  }
}

TEST_F(StorageCurveTable, UserCurvesWithoutAClosedFormAreNotSolved) {
  struct Case {
    const char* file;
    double r;
  };
  const Case cases[] = {
      {"QUAD,.7,-1.5,1.7,0\n", 0.3},  // c3 = 0: not a cubic
      {"THRE,0,-1,0,1\n", 0.0},       // x^3 - x = 0 has three real roots
      {"NEGB,0,3,0,-1\n", 4.0},       // one real root, but R + sqrt(D) < 0
  };
  for (const Case& c : cases) {
    drives[0].write("VOLUME.RF", c.file);
    // The load accepts these files, since the curves can be evaluated; it is the inverse that must
    // return no value. THRE at ratio 0 has the roots -1, 0 and 1, with nothing to say which is
    // meant.
    ASSERT_EQ(loadStorageCoefficients(table), 0);
    EXPECT_FALSE(outflowRatio(table, 5, c.r).has_value()) << c.file;
  }
}

}  // namespace
